/*
 * Registers the trophy components, ties their fields to the names used in scene data, and gives a
 * trophy its completed look.
 */
#include "timetravel/trophyroom/TrophyShelf.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/MeshRenderer.h"

namespace timetravel {
namespace {

const ComponentRegistration<TrophyPiece> pieceRegistration;
const ComponentRegistration<TrophyAsset> assetRegistration;
const ComponentRegistration<TrophyShelf> registration;

}  // namespace

void TrophyPiece::Describe(Schema<TrophyPiece>& schema) {
    schema.Required("trophyPieceId", &TrophyPiece::trophyPieceId);
}

void TrophyAsset::Describe(Schema<TrophyAsset>& schema) {
    schema.Required("trophyRoomItem", &TrophyAsset::trophyRoomItem);
    schema.Required("objectToChangeMaterials", &TrophyAsset::objectToChangeMaterials);
    schema.Required("completedObjectMaterials", &TrophyAsset::completedObjectMaterials);
    schema.Required("itemPieceObj", &TrophyAsset::itemPieceObj);
}

// Pairs renderers and materials by index. The materials list must be at least as long as the
// renderers list, since `at` throws on a missing entry, after the earlier renderers have already
// changed. Extra materials are ignored.
void TrophyAsset::SetCompletedMaterials() const {
    for (size_t index = 0; index < objectToChangeMaterials.size(); ++index) {
        objectToChangeMaterials[index]->material = completedObjectMaterials.at(index);
    }
}

void TrophyShelf::Describe(Schema<TrophyShelf>& schema) {
    schema.Required("trophySection", &TrophyShelf::trophySection);
}

}  // namespace timetravel
