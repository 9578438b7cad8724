// BedroomController's falling asleep and waking.

#include "customization/dressup/DressUpChannels.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "house/bedroom/BedroomController.h"
#include "house/pet/AnimationManager.h"
#include "house/pet/CharacterChannels.h"
#include "house/tutorial/MainTutorialChannels.h"
#include "house/tutorial/TutorialController.h"
#include "progression/EnergyManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsChannels.h"
#include "services/notifications/NotificationManager.h"

namespace house {
namespace {

using progression::EnergyManager;
using progression::RoomProgressId;

/// From this need on the pet will not fall asleep.
constexpr float rested = 99;
// Waking is blocked for this long, unless ActivateSleepZZZ lifts the block sooner.
constexpr float fallingAsleepSeconds = 3;
constexpr float gettingUpSeconds = 3;
constexpr float tutorialLevelUpSeconds = 4;

// Decor indices 1 to 3 have poses of their own; any other index, 0 included, uses the plain bed's.
FeatureReferenceId BedPose() {
    switch (Constants::currentBedroomBedDecorIndex) {
        case 1: return FeatureReferenceId::BedMagicForest;
        case 2: return FeatureReferenceId::BedUts;
        case 3: return FeatureReferenceId::BedRoyal;
        default: return FeatureReferenceId::Bed;
    }
}

}  // namespace

// Ambient light and room textures are switched together here, so that they cannot disagree.
void BedroomController::SetLights(bool state) {
    EnergyManager::Instance()->SetAmbientLight(state);
    setBedroomLightsTexturesEvent.Raise(state);
}

void BedroomController::PoseInBed() {
    Constants::characterFeatureSetupEvent.Raise(BedPose());
}

// A request more than a command: WakeUp refuses while the pet is falling asleep, and SetToSleep
// when it is rested.
void BedroomController::SetSleepingState() {
    Constants::isSleeping ? WakeUp() : SetToSleep();
}

void BedroomController::SetToSleep() {
    // The tutorial goes on only through sleep, and ends after just one.
    if (Constants::InTutorial() ? wokeInTutorial
                                : EnergyManager::Instance()->CurrentEnergy(RoomProgressId::Bedroom) >= rested)
        return;

    const auto interstitial = services::GameAds::InterstitialSleep();
    if (services::AdsManager::Instance()->IsAdLoaded(interstitial))
        services::AdsManager::Instance()->ShowAd(interstitial);

    // If the pet is put to sleep within three seconds of waking, the pending call would take the
    // view away from the bed.
    CancelCalls(leaveBedCall);
    Constants::isSleeping = true;
    SetLights(false);
    AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::StartSleeping);
    PlaySound(SoundList::Night_Click);
    AudioManager::Instance()->StopAllMusic();
    blockWakingUp = true;
    CallAfter(fallingAsleepSeconds, [this] { FinishFallingAsleep(); });

    if (Constants::InTutorial()) {
        MainTutorialChannels::setHandPointerEvent.Raise(false, HandPointerLocation::LightsClick);
    } else if (services::NotificationManager::HasInstance()) {
        services::NotificationManager::Instance()->RequestPermissionAndroid();
    }
}

void BedroomController::FinishFallingAsleep() {
    // Cleared ahead of the checks, so that an early return cannot leave the pet impossible to
    // wake.
    blockWakingUp = false;
    // ActivateSleepZZZ may have lifted the block early, so the pet can be awake again by now.
    if (!Constants::isSleeping || !IsActiveAndEnabled()) return;

    // In the wardrobe the pet is out of bed; PutSleeperToBed shows the effect when it leaves.
    if (!Constants::inWardrobe) SetSleepVFX(true);
    if (Constants::InTutorial()) {
        SetTutorialPotionClickPointer();
    } else if (EnergyManager::Instance()->HeldEnergy(RoomProgressId::Bedroom) == EnergyManager::full) {
        // A potion was drunk while the pet could not be woken.
        WakeUp();
    }
}

void BedroomController::WakeUp() {
    // Makes a repeated or early wake-up event harmless: nothing below runs twice for one sleep.
    if (blockWakingUp || !Constants::isSleeping) return;

    Constants::isSleeping = false;
    SetLights(true);
    // At the wardrobe the pet is already up and stays there, so it gets neither this animation nor
    // the delayed return below.
    if (!Constants::inWardrobe) AnimationManager::_instance->PlayInteractiveAnimation(AnimationsList::WakeUp);
    PlaySound(SoundList::WakeUp_Click);
    AudioManager::Instance()->PlayMusic(MusicList::Main_Theme);
    SetSleepVFX(false);
    StopSound(SoundList::Night_Click);

    if (Constants::InTutorial()) {
        wokeInTutorial = true;
        services::AnalyticsChannels::logFTUEEvent.Raise("ftu1_010_bedroom_full");
        MainTutorialChannels::setHandPointerEvent.Raise(false, HandPointerLocation::PotionClick);
        // The tutorial leaves the bed by its own route: four seconds here, then LevelUpTutorial,
        // then a further delay before SetBedroomMain.
        CallAfter(tutorialLevelUpSeconds, [this] { LevelUpTutorial(); });
    } else if (!Constants::inWardrobe) {
        CallAfter(gettingUpSeconds, [this] { SetBedroomMain(); }, leaveBedCall);
    }
}

void BedroomController::PutSleeperToBed() {
    SetLights(false);
    CharacterChannels::characterStateEvent.Raise(true);
    customization::DressUpChannels::equipPijamasEvent.Raise(true);
    ActivateSleepZZZ();
}

// Notes and sleep effect are opposites: showing one hides the other.
void BedroomController::SetSleepVFX(bool state) {
    bedroomVFX.sleepVFX->SetActive(state);
    setNotesVFXEvent.Raise(!state);
}

void BedroomController::ActivateSleepZZZ() {
    // Also after decorating, which may have changed the bed.
    PoseInBed();
    SetSleepVFX(true);
    // The pet is shown fast asleep, so there is no falling asleep left to wait for. This also
    // frees a block whose delayed call did not run.
    blockWakingUp = false;
}

void BedroomController::SetTutorialPotionClickPointer() {
    MainTutorialChannels::setHandPointerEvent.Raise(true, HandPointerLocation::PotionClick);
    blockPotionClickDuringAnimation = false;
}

void BedroomController::LevelUpTutorial() {
    // A replay ends here, without completing the tutorial again or scheduling the move to the
    // living room.
    if (TutorialController::IsReplay()) return TutorialController::EndReplay();
    TutorialController::Complete();
    CallAfter(TutorialController::leaveRoomSeconds, [this] { MoveToLivingroomAfterWakeingUp(); });
}

void BedroomController::MoveToLivingroomAfterWakeingUp() {
    // Clears `inBed`, which would otherwise persist and reopen the bedroom at the bed.
    SetBedroomMain();
    TutorialController::ReturnToLivingroom();
}

}  // namespace house
