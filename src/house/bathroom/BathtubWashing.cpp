/*
 * Turns what the pointer holds into a wash: a soap or the shower head is taken into held, OnUpdate
 * drags it, and letting go sends it home. Soap strokes hang bubbles under
 * CharacterChannels::foamHolderStatic, water pops them, and JudgeRinse decides at the shower's
 * release whether the wash is rewarded. One item can be out at a time, and the UI stays locked
 * until it is home again. Begin and End frame a bath, and End also cuts short whatever is still
 * moving or scheduled.
 */
#include "house/bathroom/BathtubWashing.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Chance.h"
#include "framework/core/Constants.h"
#include "framework/core/NameContains.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/ui/MainGameplayChannels.h"
#include "house/bathroom/SoapShop.h"
#include "house/pet/AnimationManager.h"
#include "house/pet/CharacterChannels.h"
#include "house/tutorial/MainTutorialChannels.h"
#include "house/tutorial/TutorialPointer.h"
#include "progression/EnergyManager.h"
#include "services/analytics/AnalyticsChannels.h"

namespace house {
namespace {

using progression::EnergyManager;
using progression::RoomProgressId;

const ComponentRegistration<BathtubWashing> registration;

// How far from the camera each is dragged.
constexpr float soapDepth = 0.24f;
constexpr float showerDepth = 0.3503858f;

// The shower stays in this box above the pet, and then rises clear of the finger.
constexpr Vec3 showerLowCorner{-0.06135696f, 0.1369845f, -0.2006091f};
constexpr Vec3 showerHighCorner{-0.03651848f, Physics::unlimited, -0.1403355f};
constexpr Vec3 showerLift{0, 0.06f, 0};

constexpr int maxBubbles = 150;
/// Towards the camera, so that a bubble sits on the fur and not in it.
constexpr Vec3 bubbleOffset{0.02f, 0, 0.005f};
constexpr float smallestBubble = 0.2f;
constexpr float largestBubble = 0.4f;

constexpr int washHygiene = 50;
constexpr float spotlessHygiene = 99.9f;
constexpr float closePointerDelay = 1.5f;

int BubbleCount() {
    return CharacterChannels::foamHolderStatic ? CharacterChannels::foamHolderStatic->ChildCount() : 0;
}

/// A bubble that is popping lingers for a moment, but has been rinsed off.
bool FoamIsLeft() {
    const Handle<Object>& holder = CharacterChannels::foamHolderStatic;
    return holder && std::ranges::any_of(holder->GetAllInChildren<Collider>(),
                                         [](const Handle<Collider>& bubble) { return bubble->IsEnabled(); });
}

void HideWashingPointers() {
    SetTutorialPointer(false, HandPointerLocation::Soaping);
    SetTutorialPointer(false, HandPointerLocation::Showering);
}

/// The soap may have missed the pet, or the shower some of the foam.
void PointAtNextStep() {
    MainTutorialChannels::repeatHandPointerEvent.Raise(FoamIsLeft() ? HandPointerLocation::Showering
                                                                    : HandPointerLocation::Soaping);
}

}  // namespace

void BathtubWashing::Describe(Schema<BathtubWashing>& schema) {
    schema.Required("camera", &BathtubWashing::camera);
    schema.Required("soapShop", &BathtubWashing::soapShop);
    schema.Required("showerHead", &BathtubWashing::showerHead);
    schema.Required("foamTemplates", &BathtubWashing::foamTemplates);
    schema.Required("layerMask", &BathtubWashing::layerMask);
    schema.Required("bubbleEffects", &BathtubWashing::bubbleEffects);
    schema.Required("showerParticles", &BathtubWashing::showerParticles);
    schema.Required("hiddenShowerParticles", &BathtubWashing::hiddenShowerParticles);
    schema.Required("sparklingStarsObj", &BathtubWashing::sparklingStarsObj);
}

void BathtubWashing::OnEnable() {
    BathroomChannels::checkSelectedItemEvent.Add(this, &BathtubWashing::CheckSelectedItem);
    BathroomChannels::checkReleasedItemEvent.Add(this, &BathtubWashing::CheckReleasedItem);
}

void BathtubWashing::OnDisable() {
    BathroomChannels::checkSelectedItemEvent.Clear();
    BathroomChannels::checkReleasedItemEvent.Clear();
    // Disabling can come in the middle of a drag, and the UI lock in Constants would outlive it.
    PutEverythingBack();
}

// The release check comes before the dragging, so an item let go in this frame is not moved again.
// With nothing held both active flags are false and the check does nothing, which lets it run
// every frame.
void BathtubWashing::OnUpdate() {
    // The tap picker reports no release while a dialog is open.
    if (!Input::PointerIsHeld()) CheckReleasedItem();

    if (BathroomChannels::spongeActive) {
        DragSoap();
    } else if (showerActive) {
        DragShower();
    }
}

void BathtubWashing::Begin() {
    soapShop->SetSpongeHolders(true);
    showerHead->SetActive(true);
    SetTutorialPointer(true, HandPointerLocation::Soaping);
}

void BathtubWashing::End() {
    PutEverythingBack();
    // Drops the delayed close pointer too, which would otherwise turn up after the bath has been
    // left.
    CancelAllCalls();
    bubbleEffects->Stop();
    showerHead->SetActive(false);
    sparklingStarsObj->SetActive(false);
    soapShop->SetSpongeHolders(false);
    soapShop->SaveOnBathtubExit();
    if (CharacterChannels::foamHolderStatic) {
        for (const Handle<Object>& bubble : CharacterChannels::foamHolderStatic->Children())
            bubble->Destroy();
    }
    HideWashingPointers();
}

void BathtubWashing::CheckSelectedItem(const Handle<Object>& item) {
    // An item gliding home still occupies held, so the next one can be picked up only after it
    // arrives.
    if (!item || !held.IsFree() || RaycastFunctions::IsPointerOnUI()) return;
    if (NameContains(*item, "Sponge")) {
        PickUpSoap(*item);
    } else if (item->name == "Shower") {
        PickUpShower();
    }
}

// Returns before it changes any state when the collider belongs to no soap or the soap may not be
// used. After that, spongeActive hands the soap to DragSoap, and the two locks stay on until
// ClearLocks.
void BathtubWashing::PickUpSoap(const Object& collider) {
    Sponge* sponge = soapShop->FindSponge(collider);
    if (!sponge) return;
    if (!sponge->IsUsable()) return sponge->Refuse();

    selectedSponge = sponge;
    held.PickUp(*sponge->spongeObj);
    sponge->isUsed = true;
    sponge->SetPouring(true);
    BathroomChannels::spongeActive = true;
    soapShop->arrowsDisabled = true;
    PlaySound(SoundList::Soap_PickUp);
    Constants::blockClickOnUI = true;
    HideWashingPointers();
}

void BathtubWashing::PickUpShower() {
    held.PickUp(*showerHead);
    showerActive = true;
    showerParticles->Play();
    hiddenShowerParticles->Play();
    AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::ShoweringLoop);
    PlaySound(SoundList::Shower_Pickup);
    PlaySound(SoundList::Water_Loop);
    Constants::blockClickOnUI = true;
    HideWashingPointers();
    CharacterChannels::setCharacterDirtyVFXEvent.Raise(false);
}

// Speed is the distance since the last call over the frame time: 0.01 units in 0.02 seconds give
// 0.5. SpawnNewFoam only asks whether it is above zero, so a soap held still makes no foam.
void BathtubWashing::DragSoap() {
    const Vec3 position = camera->ScreenToWorldPoint({Input::PointerPosition(), soapDepth});
    const float speed = glm::distance(position, std::exchange(soapPosition, position)) / Time::frameSeconds;
    held.Item().SetPosition(position);

    const Vec3 eye = camera->Owner().Position();
    // The ray runs from the camera through the soap, so foam lands on the spot that the soap
    // covers on the screen.
    const auto hit = Physics::Raycast({eye, Normalized(position - eye)}, Physics::unlimited, layerMask);
    if (hit && hit->object->name == "SpongeDetector") SpawnNewFoam(speed, hit->point);
}

void BathtubWashing::DragShower() {
    const Vec3 pointer = camera->ScreenToWorldPoint({Input::PointerPosition(), showerDepth});
    // The lift comes after the clamp: a pointer at height 0.1 is raised to 0.1369845, and the head
    // ends at 0.1969845.
    showerHead->SetPosition(glm::clamp(pointer, showerLowCorner, showerHighCorner) + showerLift);
}

void BathtubWashing::SpawnNewFoam(float speed, Vec3 point) {
    // The counter runs on every call, whether or not a bubble follows, and even counts pass: of
    // the first four calls, the second and the fourth may make one.
    const bool isSecondTry = ++foamCounter % 2 == 0;
    if (speed <= 0 || !isSecondTry || BubbleCount() >= maxBubbles) return;

    Object& bubble = AnyOf(foamTemplates)->Instantiate(CharacterChannels::foamHolderStatic);
    bubble.SetPosition(point + bubbleOffset);
    bubble.SetLocalScale(Vec3(Random::Range(smallestBubble, largestBubble)));
    const Color color = AnyOf(selectedSponge->bubbleMaterial);
    bubble.GetInChildren<SpriteRenderer>()->color = color;
    bubbleEffects->color = color;

    if (!isPuttingSoap) StartLathering();
}

// Runs once per stroke, as isPuttingSoap stays set until StopSoaping; otherwise the loop sound and
// the animation would be started again with every bubble.
void BathtubWashing::StartLathering() {
    isPuttingSoap = true;
    foamWasPutOn = true;
    // Goes on after the soap is let go, until StopShowering or End stops it.
    bubbleEffects->Play();
    sparklingStarsObj->SetActive(false);
    AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::ShoweringLoop);
    PlaySound(SoundList::Bubble_Bath_Loop);
}

// Reached from both the release event and OnUpdate. The first call clears the active flag, so a
// second one finds nothing to do, and neither the return nor the judging runs twice.
void BathtubWashing::CheckReleasedItem() {
    if (BathroomChannels::spongeActive) {
        StopSoaping();
        Start(ReturnReleasedItem());
        AnimationManager::_instance->PlayIdle();
        StopSound(SoundList::Bubble_Bath_Loop);
        PlaySound(SoundList::Soap_Return);
    } else if (showerActive) {
        StopShowering();
        Start(ReturnReleasedItem());
        JudgeRinse();
        StopSound(SoundList::Water_Loop);
    }
}

void BathtubWashing::StopSoaping() {
    selectedSponge->SetPouring(false);
    BathroomChannels::spongeActive = false;
    isPuttingSoap = false;
}

void BathtubWashing::StopShowering() {
    showerActive = false;
    showerParticles->Stop();
    hiddenShowerParticles->Stop();
    // Drops in flight would take the last foam away after the rinse has been judged unfinished.
    hiddenShowerParticles->Clear();
    bubbleEffects->Stop();
}

// With foam left nothing is settled: foamWasPutOn stays set, so a later release can still earn the
// reward. With none left the flag is read and cleared in one step, so another rinse without new
// soap pays nothing.
void BathtubWashing::JudgeRinse() {
    if (FoamIsLeft()) {
        AnimationManager::_instance->PlayIdle();
        return;
    }
    const bool washed = std::exchange(foamWasPutOn, false);
    if (washed) RewardWash();

    // The shown need does not hold the gain yet.
    const float hygiene = EnergyManager::Instance()->CurrentEnergy(RoomProgressId::Bathroom) + washHygiene;
    // After a wash, a need at 50 gives 50 + 50 = 100 and plays the finishing animation; one at 40
    // gives 90 and, like a rinse without soap, plays the side animation.
    if (washed && hygiene >= spotlessHygiene) {
        AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::FinishedShower);
    } else {
        AnimationManager::_instance->PlayAfterShowerSideAnimation();
    }
}

void BathtubWashing::RewardWash() {
    EnergyManager::Instance()->IncreaseEnergy(RoomProgressId::Bathroom, washHygiene);
    PlaySound(SoundList::Shine_After_Shower);
    sparklingStarsObj->SetActive(true);
    // The exchange clears the permission as it is read, so the coins come once until it is granted
    // anew.
    if (std::exchange(Constants::allowRewardingUserForShowering, false))
        MainGameplayChannels::rewardUserWithCoinsEvent.Raise();

    if (!Constants::tutorial) return;
    washedInTutorial = true;
    MainTutorialChannels::setCloseButtonStateEvent.Raise(true);
    CallAfter(closePointerDelay, [] { SetTutorialPointer(true, HandPointerLocation::CloseBathtubClick); });
    services::AnalyticsChannels::logFTUEEvent.Raise("ftu1_008_bathroom_full");
}

// The locks open only after the glide. By then JudgeRinse has settled washedInTutorial, so a
// rewarded wash gets no further hint.
Sequence BathtubWashing::ReturnReleasedItem() {
    co_await held.Return();
    ClearLocks();
    if (Constants::tutorial && !washedInTutorial) PointAtNextStep();
}

void BathtubWashing::ClearLocks() {
    selectedSponge = nullptr;
    soapShop->arrowsDisabled = false;
    Constants::blockClickOnUI = false;
}

// Also covers an item that is gliding home, when both active flags are already false. The
// sequences are stopped first so that the glide cannot move the item again, and since the stopped
// sequence never reaches ClearLocks, it is called here.
void BathtubWashing::PutEverythingBack() {
    if (held.IsFree()) return;
    if (BathroomChannels::spongeActive) StopSoaping();
    if (showerActive) StopShowering();
    StopAllSequences();
    held.PutBack();
    ClearLocks();
}

}  // namespace house
