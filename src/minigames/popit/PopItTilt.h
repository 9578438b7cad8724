#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Lets a finger tilt a toy in its place, and brings it upright again when the finger lifts.
class PopItTilt : public Component {
public:
    static void Describe(Schema<PopItTilt>& schema);

    /// The toy is turning over, and is left alone.
    bool objectRotating = false;

private:
    void OnEnable() override { initPosition = Owner().LocalPosition(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Poke() const;
    bool LimitForce() const;

    float pokeForce = 0;
    /// In degrees. Beyond them a poke does nothing.
    float minRotation = -7;
    float maxRotation = 7;

    Vec3 initPosition;
    /// Seconds since the finger lifted.
    float time = 0;
};

}  // namespace minigames
