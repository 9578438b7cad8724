#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Constants.h"

namespace house {

enum class OrientationType { Position, Rotation, Scale };

/// Gives its object one part of the pose that the pet takes in a room or at an interaction place.
class CharacterOrientationListener : public Component {
public:
    static void Describe(Schema<CharacterOrientationListener>& schema);

    void SetCharacterRoomOrientation(ModelReferenceId room);
    void SetCharacterFeatureOrientation(FeatureReferenceId feature);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Apply(const CharacterSetup& setup);

    OrientationType orientationType = OrientationType::Position;
};

}  // namespace house
