#pragma once

#include <limits>
#include <string>

#include "engine/scene/Component.h"
#include "framework/input/SwipeDetector.h"
#include "house/pet/CharacterChannels.h"

namespace house {

/// The pet's own behaviour: it is shown and hidden, enjoys taps and petting, can be dunked in the bathtub,
/// and wears its dirt and the food in its teeth.
class CharacterController : public Component, public CharacterChannels {
public:
    static void Describe(Schema<CharacterController>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetCharacterState(bool state);

    void CharacterTapping(bool pressed, const std::string& name);
    Sequence TapTimer();

    void CharacterPetting(bool pressed, const std::string& name);
    void CheckPetting();
    bool IsPetting();
    void StartPetting();
    void StopPetting();
    Sequence AddEnergyWhilePetting();
    void CompleteTutorialPetting();

    void SetDirtyEffectState(bool state);
    void ActivateDirtyTeethHolder(Handle<Object> teethHolder);
    void ActivateDirtInTeeth();
    void RemoveFoodInTeeth(Handle<Object> item);
    void ShowFoodInTeeth(bool shown);

    Handle<Object> character;
    Handle<Object> foamHolder;
    Handle<Object> characterMouth;
    Handle<Object> dirtyCharacterVFX;
    /// Shown in the pet's place while it sleeps in another room.
    Handle<Object> sleepRoomVFX;

    /// A press on the pet began so lately that a release would be a tap.
    bool isTapValid = false;
    /// The finger went down on the pet and may still pet it.
    bool activePetting = false;
    bool startedPetting = false;
    bool tutorialPettingDone = false;
    /// Where the finger was at the last check, in screen pixels.
    Vec2 lastPosition{std::numeric_limits<float>::max()};

    Handle<Object> foodInTeethHolder;
    bool teethDirtActive = false;
    /// The bits that are still to be brushed away.
    int numberOfObjectsOnTeeth = -1;
};

}  // namespace house
