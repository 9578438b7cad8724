/*
 * Runs one open trophy shelf, where won pieces are dragged onto their trophies and completed
 * trophies can be viewed close up. TrophyRoomController picks the section beforehand, and
 * TrophyManager holds what is collected and completed, so the shelf is redrawn from it on enabling
 * and after each placed piece. The pointer channels start and end a drag and a raycast tap starts
 * a zoom, while OnUpdate moves whichever object is selected. Glides are kept in movement, and new
 * grabs, zooms and the back button are refused while one runs.
 */
#include "timetravel/trophyroom/TrophyRoomAssetsController.h"

#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/NameContains.h"
#include "framework/ui/UIManager.h"
#include "progression/TrophyManager.h"
#include "timetravel/trophyroom/TrophyRoomController.h"
#include "timetravel/trophyroom/TrophyRoomUIChannels.h"
#include "timetravel/trophyroom/TrophyShelf.h"

namespace timetravel {
namespace {

using progression::TrophyManager;

const ComponentRegistration<TrophyRoomAssetsController> registration;

/// From the camera to just in front of the trophies.
constexpr float dragDepth = 0.6454046f;
constexpr float returnSeconds = 0.3f;
constexpr float zoomSeconds = 0.2f;
constexpr float idleDegreesPerSecond = 15;

// Read afresh on each call from the static that a tap on a door sets, so the section must be
// chosen before this component is enabled.
progression::TrophySectionsList Section() {
    return TrophyRoomController::seletedTrophyShelf;
}

// The TrophyPiece component is not enough, because the trophies that IsOverItsTrophy looks for
// carry one too. The parent's name tells a loose piece from those.
bool IsLoosePiece(const Object& object) {
    const auto parent = object.Parent();
    return parent && NameContains(*parent, "Piece") && object.Get<TrophyPiece>();
}

// The object must have a TrophyPiece. Callers check for it first.
int PieceId(const Object& object) {
    return object.Get<TrophyPiece>()->trophyPieceId;
}

}  // namespace

void TrophyRoomAssetsController::Describe(Schema<TrophyRoomAssetsController>& schema) {
    schema.Required("mainCameraRef", &TrophyRoomAssetsController::mainCameraRef);
    schema.Required("trophyShelves", &TrophyRoomAssetsController::trophyShelves);
    schema.Field("farLeftPositionX", &TrophyRoomAssetsController::farLeftPositionX);
    schema.Field("middlePositionX", &TrophyRoomAssetsController::middlePositionX);
    schema.Field("farRightPositionX", &TrophyRoomAssetsController::farRightPositionX);
    schema.Required("pieceBackgroundObj", &TrophyRoomAssetsController::pieceBackgroundObj);
    schema.Required("dirtyShelvesObj", &TrophyRoomAssetsController::dirtyShelvesObj);
    schema.Required("completedShelvesObj", &TrophyRoomAssetsController::completedShelvesObj);
    schema.Required("completionEffect", &TrophyRoomAssetsController::completionEffect);
    schema.Field("trophyZoomPosition", &TrophyRoomAssetsController::trophyZoomPosition);
    schema.Required("zoomBackgroundColor", &TrophyRoomAssetsController::zoomBackgroundColor);
    schema.Required("zoomBackgroundImage", &TrophyRoomAssetsController::zoomBackgroundImage);
}

void TrophyRoomAssetsController::OnEnable() {
    TrophyManager::Instance()->trophyDoorOpened = true;
    RaycastFunctions::RegisterRaycasting(this, &TrophyRoomAssetsController::ClickedOn3DObject, mainCameraRef);
    checkSelectedItemEvent.Add(this, &TrophyRoomAssetsController::CheckSelectedItem);
    checkReleasedItemEvent.Add(this, &TrophyRoomAssetsController::CheckReleasedItem);
    closeTrophyAssetsEvent.Add(this, &TrophyRoomAssetsController::BackButtonPressed);

    // Fills trophyAssets, which SetTrophyAssetsState goes through next, so the order matters.
    SetActiveShelfObj();
    SetTrophyAssetsState();
    SetBackdrop(0);
    TrophyRoomUIChannels::disablePointersEvent.Raise();
}

void TrophyRoomAssetsController::OnUpdate() {
    if (selectedPieceItem) DraggingItem();
    if (selectedTrophy) SpinSelectedTrophy();
}

void TrophyRoomAssetsController::OnDisable() {
    RaycastFunctions::UnregisterRaycasting(this);
    checkSelectedItemEvent.Clear();
    checkReleasedItemEvent.Clear();
    closeTrophyAssetsEvent.Clear();
}

void TrophyRoomAssetsController::SetActiveShelfObj() {
    trophyAssets.clear();
    for (const Handle<TrophyShelf>& shelf : trophyShelves->GetAllInChildren<TrophyShelf>()) {
        const bool selected = shelf->trophySection == Section();
        shelf->Owner().SetActive(selected);
        if (selected) trophyAssets = shelf->TrophyAssets();
    }
}

void TrophyRoomAssetsController::SetTrophyAssetsState() {
    TrophyManager& trophies = *TrophyManager::Instance();
    std::vector<Handle<Object>> collectedPiecesList;
    for (const Handle<TrophyAsset>& asset : trophyAssets) {
        asset->itemPieceObj->SetActive(false);
        // Completed is asked before collected, so a piece that has been placed does not return to
        // the tray. A trophy that is neither just keeps its loose piece hidden.
        if (trophies.IsCompleted(Section(), asset->trophyRoomItem)) {
            asset->SetCompletedMaterials();
        } else if (trophies.IsCollected(Section(), asset->trophyRoomItem)) {
            collectedPiecesList.push_back(asset->itemPieceObj);
        }
    }
    SetCollectedPieces(collectedPiecesList);
    SetTrophyShelvesState();
}

void TrophyRoomAssetsController::SetCollectedPieces(const std::vector<Handle<Object>>& collectedPiecesList) {
    const std::vector<std::vector<float>> layouts{{},
                                                  {middlePositionX},
                                                  {farLeftPositionX, farRightPositionX},
                                                  {farLeftPositionX, middlePositionX, farRightPositionX}};
    // The number of waiting pieces picks the layout: one goes in the middle, two go to the outer
    // places, three fill the tray. With five, the last layout is used, the first three pieces show
    // and the other two stay hidden until a placed piece brings a new layout.
    const std::vector<float>& places = layouts[std::min(collectedPiecesList.size(), layouts.size() - 1)];
    for (size_t index = 0; index < places.size(); ++index) {
        Object& piece = *collectedPiecesList[index];
        // Only x changes, so each piece keeps its own height and depth.
        piece.SetPosition({places[index], piece.Position().y, piece.Position().z});
        piece.SetActive(true);
    }
    pieceBackgroundObj->SetActive(!places.empty());
}

void TrophyRoomAssetsController::SetTrophyShelvesState() {
    const bool completed = TrophyManager::Instance()->IsCollectionCompleted(Section());
    dirtyShelvesObj->SetActive(!completed);
    completedShelvesObj->SetActive(completed);
}

void TrophyRoomAssetsController::CheckSelectedItem(Handle<Object> selectedItem) {
    if (!selectedItem || !IsLoosePiece(*selectedItem) || movement.IsRunning()) return;
    Log::Info("selected item name - {}", selectedItem->name);
    // Recorded before the drag moves the piece, as this is where a miss sends it back to.
    pieceStart = Viewpoint::Of(*selectedItem);
    selectedPieceItem = std::move(selectedItem);
}

void TrophyRoomAssetsController::DraggingItem() {
    // The pointer gives only two coordinates, so the fixed depth supplies the third and the piece
    // moves in a plane in front of the camera.
    selectedPieceItem->SetPosition(mainCameraRef->ScreenToWorldPoint({Input::PointerPosition(), dragDepth}));
}

void TrophyRoomAssetsController::CheckReleasedItem() {
    // Emptying the member stops OnUpdate from dragging, which would otherwise pull against the
    // glide back. A release with nothing held ends on the next line.
    const Handle<Object> piece = std::exchange(selectedPieceItem, nullptr);
    if (!piece) return;
    if (IsOverItsTrophy(*piece)) {
        CompleteTrophyPiece(PieceId(*piece));
    } else {
        movement = Start(CameraGlide({{piece, pieceStart}}, returnSeconds));
    }
}

// The ray starts inside the piece's own collider, and so passes out of it.
bool TrophyRoomAssetsController::IsOverItsTrophy(const Object& piece) const {
    // With the camera on the z axis this points almost straight at the shelf.
    const Vec3 direction = piece.Position() - 50.0f * mainCameraRef->Owner().Position();
    // For a camera at (0, 0, 1) and a piece at (0.05, 0.02, 0.4) the direction is (0.05, 0.02,
    // -49.6), which drifts sideways by only about a thousandth of the depth.
    const auto hit = Physics::Raycast({piece.Position(), direction});
    // The loose piece and its trophy are separate objects, so they are matched by id.
    return hit && hit->object->Get<TrophyPiece>() && PieceId(*hit->object) == PieceId(piece);
}

void TrophyRoomAssetsController::CompleteTrophyPiece(int pieceId) {
    // The id doubles as an index, so the ids must follow the order of the shelf's TrophyAssets.
    // One that is out of range throws here.
    const TrophyAsset& asset = *trophyAssets.at(pieceId);
    TrophyManager::Instance()->CompleteItem(Section(), asset.trophyRoomItem);
    SetTrophyAssetsState();
    // The asset's piece is hidden by now, but a completed one is not laid out in the tray again,
    // so its position is still the one it had on release.
    completionEffect->Owner().SetPosition(asset.itemPieceObj->Position());
    completionEffect->Play();
    PlaySound(SoundList::Reward_PickUp);
}

void TrophyRoomAssetsController::ClickedOn3DObject(const RaycastData& tap) {
    const Handle<Object>& tapped = tap.raycastHitName;
    if (!tapped) return;
    Log::Info("Clicked on piece - {}", tapped->name);
    const Handle<TrophyAsset> asset = tapped->Get<TrophyAsset>();
    TrophyManager& trophies = *TrophyManager::Instance();
    // Ignores taps on anything but a completed trophy, and any tap while a trophy is already close
    // or something is gliding.
    if (!asset || selectedTrophy || movement.IsRunning() ||
        !trophies.IsCompleted(Section(), asset->trophyRoomItem))
        return;

    selectedTrophy = tapped;
    // Both members must be set before the sequence starts, since it works out its target from
    // them.
    trophyStart = Viewpoint::Of(*tapped);
    movement = Start(ZoomSelectedTrophy(trophies.GetItemDescription(Section(), asset->trophyRoomItem)));
}

Sequence TrophyRoomAssetsController::ZoomSelectedTrophy(std::string trophyDesc) {
    Viewpoint closeUp = trophyStart;
    // The shift is the difference between two positions in the parent's space. A trophy at (0.1,
    // 0.2, 0) with the default trophyZoomPosition moves by (-0.1112, -0.2, 0.417).
    closeUp.position += trophyZoomPosition - selectedTrophy->LocalPosition();
    co_await CameraGlide({{selectedTrophy, closeUp}}, zoomSeconds,
                         [this](float share) { SetBackdrop(share); });
    // Sent after the glide but still within movement, so the back button cannot start the zoom out
    // before the text has gone out.
    TrophyRoomUIChannels::updateDescriptionEvent.Raise(trophyDesc);
}

void TrophyRoomAssetsController::SpinSelectedTrophy() {
    // A finger that has just come down has not travelled from where the last one left.
    if (Input::PointerWentDown()) mPrevPos = Input::PointerPosition();
    const Vec3 mPosDelta(Input::PointerPosition() - mPrevPos, 0);
    mPrevPos = Input::PointerPosition();
    // A drag turns the trophy one degree per unit of pointer travel along the camera's right, so
    // 40 units give 40 degrees. That travel is already per frame and needs no time factor. Left
    // alone, it turns 15 degrees a second, a full turn in 24 seconds.
    const float degrees = Input::PointerIsHeld() ? glm::dot(mPosDelta, mainCameraRef->Owner().Right())
                                                 : idleDegreesPerSecond * Time::Delta();
    selectedTrophy->SetLocalRotation(selectedTrophy->LocalRotation() * FromEuler({0, degrees, 0}));
}

// Steps back one level at a time: first out of the zoom, then from the shelf to the hall.
void TrophyRoomAssetsController::BackButtonPressed() {
    if (movement.IsRunning() || selectedPieceItem) return;
    if (selectedTrophy) {
        ZoomOutSelectedTrophy();
    } else {
        UIManager::Instance()->ActivateModel(ModelReferenceId::TrophyRoomModel);
    }
}

void TrophyRoomAssetsController::ZoomOutSelectedTrophy() {
    TrophyRoomUIChannels::setDescriptionHolderStateEvent.Raise(false);
    // Clearing selectedTrophy stops the spin in OnUpdate, so only the glide moves the trophy on
    // its way back.
    movement = Start(CameraGlide({{std::exchange(selectedTrophy, nullptr), trophyStart}}, zoomSeconds,
                                 [this](float share) { SetBackdrop(1 - share); }));
}

void TrophyRoomAssetsController::SetBackdrop(float share) {
    // The colour is copied afresh each time, as scaling the previous alpha would compound over the
    // frames of a fade. A configured alpha of 0.8 at a share of 0.5 gives 0.4, and a share of 0
    // switches the object off.
    zoomBackgroundImage->color = zoomBackgroundColor;
    zoomBackgroundImage->color.a *= share;
    zoomBackgroundImage->Owner().SetActive(share > 0);
}

}  // namespace timetravel
