#pragma once

#include "engine/core/Channel.h"
#include "engine/math/Math.h"
#include "framework/audio/MusicList.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// A pose of the pet: world position, world rotation in Euler degrees, and local scale.
struct CharacterSetup {
    Vec3 position;
    Vec3 rotation;
    Vec3 scale;
};

/// The state that many features share for the whole run. Nothing here is saved or reset by a scene switch;
/// the owner of a saved value loads it into its field.
struct Constants {
    Constants() = delete;

    /// Ask the pet to take the pose of a room or of an interaction place.
    static inline Channel<ModelReferenceId> characterSetupEvent;
    static inline Channel<FeatureReferenceId> characterFeatureSetupEvent;

    /// The first run of the tutorial, or a replay.
    static bool InTutorial() { return tutorial || tutorialFromSettings; }
    static bool InKitchen() { return currentRoom == ModelReferenceId::KitchenModel; }
    static bool InBathroom() { return currentRoom == ModelReferenceId::BathroomModel; }
    /// True from the choice of a world on, and also during its rope game.
    static bool InWorld() { return selectedWorld != WorldRefId::NoWorld; }
    /// Whether the pet is at an interaction place. Dancing does not count.
    static bool IsUsingFeature();
    static bool IsCharacterAvailableInScene();
    static bool IsWorldScene();
    static bool IsSwingfall();
    static bool InternetAvailable();
    /// Both throw std::logic_error for an id that has no pose.
    static CharacterSetup CharacterRoomOrientation(ModelReferenceId room);
    static CharacterSetup CharacterFeatureOrientation(FeatureReferenceId feature);

    // Where the player is
    static inline ModelReferenceId currentRoom = ModelReferenceId::LivingroomModel;
    static inline RoomReferenceID currentDecorRoom = RoomReferenceID::Livingroom;
    static inline WorldRefId selectedWorld = WorldRefId::NoWorld;
    /// The world whose trophy section has new pieces.
    static inline WorldRefId trophyRoomFromWorld = WorldRefId::NoWorld;

    // A trip away from the house
    /// True from the world selection until the pet has come back out of the time machine.
    static inline bool fromWorld = false;
    static inline bool fromSwingfall = false;
    /// The time machine's candy has been cut, which begins the trip.
    static inline bool tm_ropeIsCut = false;
    static inline bool worldFinishedCollectCandy = false;
    static inline bool newTrophyPiecesCollected = false;
    static inline bool videoWatchedInWorld = false;
    static inline bool playedSwingfall = false;
    static inline bool giveRandomFoodItems = false;
    static inline bool unlockNewPopIt = false;
    static inline int worldTasksCompleted = 0;
    /// The player left the house to play, at `timeSinceMiniGameStart` seconds since the app started.
    static inline bool playedVideoGame = false;
    static inline float timeSinceMiniGameStart = 0;

    // Input and dialogs
    static inline bool blockClickOn3DObjects = false;
    static inline bool blockClickOnUI = false;
    static inline bool cameraIsMoving = false;
    /// True from the opening of a dialog until it starts to close.
    static inline bool dialogActive = false;
    /// The closing dialog asks for `dialogAfterDialogReferenceId` to follow it.
    static inline bool dialogAfterDialog = false;
    static inline DialogReferenceId dialogAfterDialogReferenceId = DialogReferenceId::SwingfallLevelCompleted;

    // The pet's moods
    static inline bool isSleeping = false;
    static inline bool isHungry = false;
    static inline bool isDirty = false;
    static inline bool isSleepy = false;
    static inline bool isBored = false;

    // What the pet is doing
    static inline bool inWardrobe = false;
    static inline bool inShower = false;
    static inline bool onToilet = false;
    static inline bool inBed = false;
    static inline bool isDancing = false;
    static inline bool isUsingSink = false;
    static inline bool isUsingMixer = false;
    static inline bool inFridge = false;
    static inline bool isLevelingUp = false;
    static inline bool isPetting = false;
    /// The next full wash pays its coins.
    static inline bool allowRewardingUserForShowering = false;

    // The tutorial
    static inline bool tutorial = true;
    /// The tutorial is being replayed from the settings.
    static inline bool tutorialFromSettings = false;
    /// The guidance after the first trip is running.
    static inline bool tutorial_secondTimeMainRoom = false;
    /// The pet has woken and gone back to the living room.
    static inline bool secondTimeLivingroomForTutorial = false;
    static inline bool allowPettingTutorial = true;

    // Switches
    static inline bool musicEnabled = true;
    static inline bool soundEnabled = true;
    static inline bool notificationsEnabled = false;
    /// Keeps the trophy room's door shut behind the coming-soon dialog.
    static inline bool blockForSoftLunch = true;
    /// Switches on the shortcuts of a test build.
    static inline bool test_apk = false;

    // Progress and presentation
    static inline int level = 1;
    static inline int currentSession = 0;
    /// The level that the reach-level-or-unlock-now dialog shows.
    static inline int unlockAtLevel = 0;
    /// The theme that the scene-start loader started last.
    static inline MusicList currentMusicPlaying = MusicList::Main_Theme;
    static inline bool bannerIsActive = false;

    // Decor
    /// The pet has yet to admire a decoration that was just bought.
    static inline bool newRoomDecorUnlocked = false;
    static inline int currentLivingroomWallDecorIndex = 0;
    static inline int currentBedroomWardrobeDecorIndex = 0;
    static inline int currentBathroomWallDecorIndex = 0;
    static inline int currentBedroomBedDecorIndex = 0;

    // Local poses of the kitchen's plates, in its main view and at the blender
    static constexpr Vec3 platesPositionMain{0, 0, 0};
    static constexpr Vec3 platesRotationMain{0, 0, 0};
    static constexpr Vec3 platesPositionMixer{0.0725f, -0.0668f, -0.2116f};
    static constexpr Vec3 platesRotationMixer{0, -34.662f, 0};

    // The same for the kitchen table of each theme: standard, magic forest, under the sea and royal
    static constexpr Vec3 kitchenBarPositionMain{-0.002261629f, -0.01801551f, 0.1060346f};
    static constexpr Vec3 kitchenBarRotationMain{0, 0, 0};
    static constexpr Vec3 kitchenBarPositionMixer{0.099f, -0.084f, -0.064f};
    static constexpr Vec3 kitchenBarRotationMixer{0, 3.48f, 0};
    static constexpr Vec3 kitchenBarPositionMain_MF{0.009410458f, -0.01173058f, 0.04844812f};
    static constexpr Vec3 kitchenBarRotationMain_MF{0, 0, 0};
    static constexpr Vec3 kitchenBarPositionMixer_MF{0.1292f, -0.0779f, -0.1315f};
    static constexpr Vec3 kitchenBarRotationMixer_MF{0, 13.326f, 0};
    static constexpr Vec3 kitchenBarPositionMain_UTS{0, -0.002992844f, 0};
    static constexpr Vec3 kitchenBarRotationMain_UTS{0, 0, 0};
    static constexpr Vec3 kitchenBarPositionMixer_UTS{0.1336f, -0.0712f, -0.1722f};
    static constexpr Vec3 kitchenBarRotationMixer_UTS{0, 8.101f, 0};
    static constexpr Vec3 kitchenBarPositionMain_R{-0.006019834f, -0.01422213f, 0.05773156f};
    static constexpr Vec3 kitchenBarRotationMain_R{0, 0, 0};
    static constexpr Vec3 kitchenBarPositionMixer_R{0.0988f, -0.0809f, -0.1255f};
    static constexpr Vec3 kitchenBarRotationMixer_R{0, 13.891f, 0};
};

}  // namespace framework
