/*
 * Runs the washbasin close-up: a tap zooms the camera into one zone, and in the toothbrush zone
 * the player drags a brush over the pet's teeth. CameraZoomZone sets openZone and ReturnToSinkMain
 * clears it; in between it decides what the back button does and whether the brushes show. A brush
 * passes through three phases: CheckSelectedItem takes it, OnUpdate moves it through DraggingItem
 * while selectedToothbrush is set, and CheckReleasedItem lets it go, after which held stays
 * occupied until the brush is back in its place.
 */
#include "house/bathroom/SinkController.h"

#include <algorithm>
#include <array>

#include "customization/dressup/DressUpChannels.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/NameContains.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/ui/MainGameplayChannels.h"
#include "framework/ui/UIManager.h"
#include "house/bathroom/SinkUIChannels.h"
#include "house/bathroom/ToothbrushRental.h"
#include "house/pet/AnimationManager.h"
#include "house/pet/CharacterChannels.h"

namespace house {
namespace {

using ActiveSinkUI = SinkUIChannels::ActiveSinkUI;

const ComponentRegistration<SinkController> registration;

constexpr float zoomSeconds = 0.3f;
constexpr float brushTurnSeconds = 0.5f;
constexpr float brushDepth = 0.3049957f;
constexpr Vec3 brushOffset{0, -0.01f, 0};

Animator& PetAnimator() {
    return *AnimationManager::_instance->characterAnimator;
}

}  // namespace

struct SinkController::Zone {
    std::string_view colliderName;
    ActiveSinkUI panel;
    SoundList sound;
};

void SinkController::MirrorDecor::Describe(Schema<MirrorDecor>& schema) {
    schema.Required("mirrorDecor", &MirrorDecor::mirrorDecor);
    schema.Required("mirrorDecorId", &MirrorDecor::mirrorDecorId);
}

void SinkController::Describe(Schema<SinkController>& schema) {
    schema.Required("mainCameraRef", &SinkController::mainCameraRef);
    schema.Required("rental", &SinkController::rental);
    schema.Required("layerMask", &SinkController::layerMask);
    schema.Required("spawnLayerMask", &SinkController::spawnLayerMask);
    schema.Required("selectableItems", &SinkController::selectableItems);
    schema.Required("mirrorDecors", &SinkController::mirrorDecors);
}

void SinkController::OnEnable() {
    RaycastFunctions::RegisterUncoveredTaps(this, &SinkController::ClickedOn3DObject, mainCameraRef);
    returnToSinkMainEvent.Add(this, &SinkController::ReturnToSinkMain);
    closeSinkEvent.Add(this, &SinkController::CloseSink);
    checkSelectedToothbrushEvent.Add(this, &SinkController::CheckSelectedItem);
    checkReleasedToothbrushEvent.Add(this, &SinkController::CheckReleasedItem);

    openZone = nullptr;
    ViewpointOf(overview).ApplyTo(mainCameraRef->Owner());
    mainCameraRef->fieldOfView = overview.fieldOfView;
    rental->SetShown(false);
    SetSelectebleItemsState(true);
    SetMirrorDecorOnEnable(Constants::currentBathroomWallDecorIndex);

    Constants::characterSetupEvent.Raise(ModelReferenceId::Sink);
    // The antenna shows, for the rings.
    PetAnimator().SetLayerWeight(1, 0);
    PlaySound(SoundList::Sink_Enter_Click);
}

void SinkController::OnDisable() {
    RaycastFunctions::UnregisterRaycasting(this);
    returnToSinkMainEvent.Clear();
    closeSinkEvent.Clear();
    checkSelectedToothbrushEvent.Clear();
    checkReleasedToothbrushEvent.Clear();

    selectedToothbrush = nullptr;
    held.PutBack();
    customization::DressUpChannels::getActiveDataEvent.Raise();
}

void SinkController::OnUpdate() {
    // The handler is chosen anew at each update, so the back button first leaves an open zone and
    // only then the sink.
    UIManager::Instance()->CheckBackButtonPress(
        this, openZone ? &SinkController::ReturnToSinkMain : &SinkController::CloseSink);

    // The tap picker reports no release while a dialog is open.
    if (!Input::PointerIsHeld()) CheckReleasedItem();
    // Tested after the release above, which nulls the pointer, so a brush is not moved again in
    // the frame that lets it go.
    if (selectedToothbrush) DraggingItem();
}

void SinkController::SetSelectebleItemsState(bool shown) const {
    for (const Handle<Object>& item : selectableItems) item->SetActive(shown);
}

// An index that no entry carries hides all the mirrors.
void SinkController::SetMirrorDecorOnEnable(int decorIndex) const {
    for (const MirrorDecor& decor : mirrorDecors)
        decor.mirrorDecor->SetActive(decor.mirrorDecorId == decorIndex);
}

void SinkController::ClickedOn3DObject(const Object& tapped) {
    // Static because openZone keeps the address of an entry after this call has returned.
    static constexpr std::array<Zone, 4> zones{{
        {"MustachesSelect", ActiveSinkUI::Mustaches, SoundList::Mustache_Enter},
        {"RingsSelect", ActiveSinkUI::Rings, SoundList::Ring_Enter},
        {"TeethSelect", ActiveSinkUI::Teeth, SoundList::Mirror_TeethEnter},
        {"ToothbrushSelect", ActiveSinkUI::Toothbrush, SoundList::Enter_Toothbrush},
    }};
    const auto zone = std::ranges::find(zones, tapped.name, &Zone::colliderName);
    if (zone != zones.end()) CameraZoomZone(*zone);
}

void SinkController::CameraZoomZone(const Zone& zone) {
    openZone = &zone;
    // Has to be set before ActivateUI, since SinkUI reads it while being enabled to choose its
    // panel.
    SinkUIChannels::staticActiveSinkUI = zone.panel;
    PlaySound(zone.sound);
    SetSelectebleItemsState(false);
    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::SinkZoomZoneUI);
    PlaySound(SoundList::Mirror_Zoom_Enter);
    MoveCameraTo(closeUp);
}

// Does nothing without an open zone. The zone's panel is read for the exit sound before openZone
// is cleared, and openZone is cleared before the camera starts back, so the end of that move keeps
// the brushes hidden.
void SinkController::ReturnToSinkMain() {
    if (!openZone) return;
    PutToothbrushBack();
    if (openZone->panel == ActiveSinkUI::Teeth) PlaySound(SoundList::Mirror_TeethExit);
    openZone = nullptr;

    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::MainGameplayUI);
    MainGameplayChannels::setMainUIButtonStateEvent.Raise(MainUIButton::Close);
    SetSelectebleItemsState(true);
    rental->SetShown(false);
    PlaySound(SoundList::Mirror_Zoom_Exit);
    MoveCameraTo(overview);
}

void SinkController::CloseSink() {
    PutToothbrushBack();
    Constants::isUsingSink = false;
    MainGameplayChannels::setMainUIButtonStateEvent.Raise(MainUIButton::Settings);
    UIManager::Instance()->LoadRoom(ModelReferenceId::BathroomModel,
                                    UserInterfaceReferenceId::MainGameplayUI);
    CharacterChannels::setCharacterShadowEvent.Raise(true);
}

void SinkController::MoveCameraTo(Framing framing) {
    // Stops a glide that is still under way, so that two never pull at the camera together. Going
    // back in the middle of the zoom also keeps the first glide from reaching its last step, which
    // would show the brushes.
    cameraMove.Stop();
    cameraMove = Start(MoveCameraToPosition(framing));
}

// Takes the framing by value, because the sequence goes on after its caller has returned. The
// field of view starts from whatever the camera has now: from 56 to 36, a share of 0.5 gives 46.
Sequence SinkController::MoveCameraToPosition(Framing framing) {
    const auto zoom = [this, from = mainCameraRef->fieldOfView, framing](float share) {
        mainCameraRef->fieldOfView = Lerp(from, framing.fieldOfView, share);
    };
    co_await CameraGlide({{mainCameraRef->Owner(), ViewpointOf(framing)}}, zoomSeconds, zoom);
    // Decided after the glide from the zone open at that moment, so the brushes appear only when
    // the camera has arrived at the toothbrush zone.
    rental->SetShown(openZone && openZone->panel == ActiveSinkUI::Toothbrush);
}

Viewpoint SinkController::ViewpointOf(Framing framing) const {
    Viewpoint viewpoint = Viewpoint::Of(mainCameraRef->Owner());
    viewpoint.position.y = framing.height;
    return viewpoint;
}

void SinkController::CheckSelectedItem(const Handle<Object>& item) {
    // The hand must be free, which also turns down a second brush while the last one is still on
    // its way back.
    if (!item || !held.IsFree() || !NameContains(*item, "Toothbrush")) return;
    if (RaycastFunctions::IsPointerOnUI()) return;
    // Null for a locked brush, which therefore stays where it is. Otherwise it points into the
    // rental's own list.
    selectedToothbrush = rental->FindUsable(*item);
    if (!selectedToothbrush) return;

    held.PickUp(*selectedToothbrush->toothbrushObj);
    brushMove = Start(held.TurnTo(FromEuler(Vec3(0)), brushTurnSeconds));
    PetAnimator().SetBool("IsWashingTeeth", true);
    PetAnimator().SetTrigger("WashTeeth");
    AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::WashTeethStart);
    PlaySound(SoundList::Mirror_Teethbrushing_OpenMouth);
    PlaySound(SoundList::PickUp_Toothbrush);
}

void SinkController::DraggingItem() {
    Object& brush = held.Item();
    brush.SetPosition(mainCameraRef->ScreenToWorldPoint({Input::PointerPosition(), brushDepth}) +
                      brushOffset);

    const Vec3 eye = mainCameraRef->Owner().Position();
    // Cast from the camera through the brush's grandchild, so what counts is what lies behind that
    // point on the screen, however far the brush is from the teeth.
    const Ray throughHead{eye, Normalized(brush.Child(0).Child(0).Position() - eye)};
    const auto bit = Physics::Raycast(throughHead, Physics::unlimited, layerMask);
    if (bit && NameContains(*bit->object, "FoodInTeeth"))
        CharacterChannels::removeFoodInTeethEvent.Raise(bit->object);

    // A second cast with its own mask, so that food in front of the teeth does not keep the paste
    // from foaming.
    const auto teeth = Physics::Raycast(throughHead, Physics::unlimited, spawnLayerMask);
    SetToothpaste(teeth && NameContains(*teeth->object, "Sphere"));
}

void SinkController::SetToothpaste(bool foaming) {
    // DraggingItem calls this at each update, so only a change may act; otherwise the effect and
    // the sound would start over every frame.
    if (foaming == startedPlatingTeeth) return;
    startedPlatingTeeth = foaming;
    if (foaming) {
        selectedToothbrush->toothpasteFX->Play();
        PlaySound(SoundList::Brushing_Teeth_Loop);
    } else {
        selectedToothbrush->toothpasteFX->Stop();
    }
}

void SinkController::CheckReleasedItem() {
    // Called at each update while the pointer is up, as well as by the event and
    // PutToothbrushBack. This test makes the release happen once per brush.
    if (!selectedToothbrush) return;
    if (startedPlatingTeeth) Log::Info("Stop BRUSHING SOUND!");
    // Must precede the clearing of selectedToothbrush, through which it reaches the effect.
    SetToothpaste(false);
    selectedToothbrush = nullptr;
    // The turn begun at pick-up may still be running and would work against the return.
    brushMove.Stop();
    brushMove = Start(held.Return());

    PetAnimator().SetBool("IsWashingTeeth", false);
    PlaySound(SoundList::Mirror_Teethbrushing_CloseMouth);
    StopSound(SoundList::Brushing_Teeth_Loop);
}

// A release starts the one-second return, which is then stopped and finished at once. A brush
// already on its way back skips the release and is covered by the last two steps.
void SinkController::PutToothbrushBack() {
    CheckReleasedItem();
    brushMove.Stop();
    held.PutBack();
}

}  // namespace house
