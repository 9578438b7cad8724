/*
 * Two channels announce the setup the pet takes, one by room and one by feature, and each handler
 * looks its setup up in Constants and passes it to Apply. Apply writes one part of it to the
 * owning object, chosen by orientationType. The handlers are bound only while the component is
 * enabled, so a setup announced before that is not applied later.
 */
#include "house/pet/CharacterOrientationListener.h"

#include "engine/assets/ComponentRegistration.h"

namespace house {
namespace {

const ComponentRegistration<CharacterOrientationListener> registration;

}  // namespace

void CharacterOrientationListener::Describe(Schema<CharacterOrientationListener>& schema) {
    schema.Required("orientationType", &CharacterOrientationListener::orientationType);
}

void CharacterOrientationListener::OnEnable() {
    Constants::characterSetupEvent.Add(this, &CharacterOrientationListener::SetCharacterRoomOrientation);
    Constants::characterFeatureSetupEvent.Add(this,
                                              &CharacterOrientationListener::SetCharacterFeatureOrientation);
}

void CharacterOrientationListener::OnDisable() {
    Constants::characterSetupEvent.Remove(this);
    Constants::characterFeatureSetupEvent.Remove(this);
}

void CharacterOrientationListener::SetCharacterRoomOrientation(ModelReferenceId room) {
    Apply(Constants::CharacterRoomOrientation(room));
}

void CharacterOrientationListener::SetCharacterFeatureOrientation(FeatureReferenceId feature) {
    Apply(Constants::CharacterFeatureOrientation(feature));
}

// Writes one part and leaves the other two as they were, so a full pose takes three listeners, one
// for each OrientationType.
void CharacterOrientationListener::Apply(const CharacterSetup& setup) {
    switch (orientationType) {
        case OrientationType::Position: return Owner().SetPosition(setup.position);
        case OrientationType::Rotation: return Owner().SetEulerAngles(setup.rotation);
        case OrientationType::Scale: return Owner().SetLocalScale(setup.scale);
    }
}

}  // namespace house
