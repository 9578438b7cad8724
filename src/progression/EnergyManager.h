#pragma once

#include <array>
#include <functional>

#include "engine/math/Color.h"
#include "framework/core/Singleton.h"
#include "progression/EnergyChannels.h"
#include "progression/RoomProgressId.h"

namespace progression {

/// The pet's four needs, each a whole number from 0 to 100. They drain by the clock, also while the player is
/// away, and set the pet's moods; every point restored is paid as XP. One lives for the whole run.
class EnergyManager : public Singleton<EnergyManager>, public EnergyChannels {
public:
    enum class LowestEnergy { Livingroom, Kithcen, Bathroom, Bedroom };

    static constexpr int full = 100;
    /// The saved marks of a dirty pet, which the pet deletes as it is cleaned.
    static constexpr std::string_view dirtyTeethKey = "DirtyTeeth";
    static constexpr std::string_view dirtyCharacterKey = "DirtyCharacter";

    /// Raised in each frame in which a shown need moves.
    static inline Channel<float, RoomProgressId> updateProgressEvent;

    static void Describe(Schema<EnergyManager>& schema);

    void IncreaseEnergy(RoomProgressId room, int value);
    void DecreaseEnergy(RoomProgressId room, int value);
    void AddFullEnergyForEveryRoomOnTutorialSkip();

    /// The shown value, which follows the held one smoothly and stops within 0.01 of it.
    float CurrentEnergy(RoomProgressId room) const { return NeedOf(room).shown; }
    int HeldEnergy(RoomProgressId room) const { return NeedOf(room).held; }
    /// Calls back once, with the held value.
    void UpdateEnergyProgress(const std::function<void(float, RoomProgressId)>& callback,
                              RoomProgressId room) const;

    /// Day for true, night for false.
    void SetAmbientLight(bool state) const;

    LowestEnergy lowestEnergy = LowestEnergy::Livingroom;

private:
    struct Need {
        int held = full;
        float shown = -1;
        int secondsForDecreasing = 0;
        /// Seconds since the clock last changed this need.
        int counter = 0;
    };

    void OnEnable() override { checkEnergyEvent.Add(this, &EnergyManager::CheckLivingroomAfterMiniGame); }
    void OnFirstFrame() override { Start(LoadInMainScene()); }
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDisable() override;

    Need& NeedOf(RoomProgressId room) { return needs.at(static_cast<size_t>(room)); }
    const Need& NeedOf(RoomProgressId room) const { return needs.at(static_cast<size_t>(room)); }

    Sequence LoadInMainScene();
    void EnergyTimer();
    void CheckAfterPause();
    void DrainFor(RoomProgressId room, int64_t secondsAway);
    void CheckLivingroomAfterMiniGame();
    void UpdateMoods();
    void MakeDirty();
    Sequence WakeUpOnceInRoom();
    void SaveSleeping() const;
    void SaveEnergyAndExit() const;
    void SaveNeeds() const;

    /// Seconds of a mini-game or a world visit for each point of fun gained, and of food and sleep lost.
    float livingroomModifier = 0;
    float kitchenModifier = 0;
    float bedroomModifier = 0;
    Color lightsOnColor;
    Color lightsOffColor;
    /// The share of its gap that a shown need closes in a frame.
    float lerpSpeed = 0.05f;

    std::array<Need, 4> needs;
    int secondsForIncreasingBedroom = 0;
    bool dirtIsSet = false;
    /// Until the saved needs are in, the held ones must not be saved over them.
    bool needsAreLoaded = false;
};

}  // namespace progression
