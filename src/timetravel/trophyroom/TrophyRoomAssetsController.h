#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/scenes/CameraGlide.h"
#include "timetravel/trophyroom/TrophyRoomAssetsChannels.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace timetravel {

struct TrophyAsset;

/// The shelf of the section whose door was opened. Pieces that have been won wait in a tray until they are
/// dragged onto their trophies, and a tap on a completed trophy brings it close, with its fun fact.
class TrophyRoomAssetsController : public Component, public TrophyRoomAssetsChannels {
public:
    static void Describe(Schema<TrophyRoomAssetsController>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetActiveShelfObj();
    void SetTrophyAssetsState();
    void SetCollectedPieces(const std::vector<Handle<Object>>& collectedPiecesList);
    void SetTrophyShelvesState();

    void CheckSelectedItem(Handle<Object> selectedItem);
    void DraggingItem();
    void CheckReleasedItem();
    bool IsOverItsTrophy(const Object& piece) const;
    void CompleteTrophyPiece(int pieceId);

    void ClickedOn3DObject(const RaycastData& tap);
    Sequence ZoomSelectedTrophy(std::string trophyDesc);
    void SpinSelectedTrophy();
    void BackButtonPressed();
    void ZoomOutSelectedTrophy();
    void SetBackdrop(float share);

    Handle<Camera> mainCameraRef;
    /// Holds a TrophyShelf for each section.
    Handle<Object> trophyShelves;
    /// The tray's three places.
    float farLeftPositionX = 0.07f;
    float middlePositionX = 0;
    float farRightPositionX = -0.07f;
    Handle<Object> pieceBackgroundObj;
    Handle<Object> dirtyShelvesObj;
    Handle<Object> completedShelvesObj;
    /// Bursts on a trophy as it is completed.
    Handle<ParticleSystem> completionEffect;
    /// In the space of the trophies' parent.
    Vec3 trophyZoomPosition{-0.0112f, 0, 0.417f};
    Color zoomBackgroundColor;
    Handle<SpriteRenderer> zoomBackgroundImage;

    /// Those of the shelf on show.
    std::vector<Handle<TrophyAsset>> trophyAssets;
    /// The piece that is being dragged, and the trophy that is zoomed in, with the places they came from.
    Handle<Object> selectedPieceItem;
    Viewpoint pieceStart;
    Handle<Object> selectedTrophy;
    Viewpoint trophyStart;
    /// A piece's way back, or a zoom. Whatever was grabbed meanwhile would take a place in mid-air for its
    /// own.
    SequenceHandle movement;
    Vec2 mPrevPos{0};
};

}  // namespace timetravel
