#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"
#include "progression/Trophies.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace timetravel {

/// On a trophy and on its loose piece.
struct TrophyPiece : Component {
    static void Describe(Schema<TrophyPiece>& schema);

    /// The trophy's place on its shelf.
    int trophyPieceId = 0;
};

/// On a trophy: which one it is, its loose piece, and its look once that piece is in place.
struct TrophyAsset : Component {
    static void Describe(Schema<TrophyAsset>& schema);

    void SetCompletedMaterials() const;

    progression::TrophyRoomItems trophyRoomItem{};
    std::vector<Handle<MeshRenderer>> objectToChangeMaterials;
    /// One for each of those renderers.
    std::vector<Asset<Material>> completedObjectMaterials;
    Handle<Object> itemPieceObj;
};

/// Holds one section's trophies and their pieces.
struct TrophyShelf : Component {
    static void Describe(Schema<TrophyShelf>& schema);

    /// In the order of their ids.
    std::vector<Handle<TrophyAsset>> TrophyAssets() const { return Owner().GetAllInChildren<TrophyAsset>(); }

    progression::TrophySectionsList trophySection{};
};

}  // namespace timetravel
