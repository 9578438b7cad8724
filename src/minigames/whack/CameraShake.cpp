/*
 * Shakes an object by giving it a random offset and tilt around a remembered pose in each frame,
 * until the intensity runs out. Shake sets the intensity that the running sequence reads, so a new
 * call can prolong a shake without starting another sequence.
 */
#include "minigames/whack/CameraShake.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"

namespace minigames {
namespace {

const ComponentRegistration<CameraShake> registration;

/// How much of the intensity goes into each part of the rotation.
constexpr float turnShare = 0.2f;

float RandomUnit() {
    return Random::Range(-1.0f, 1.0f);
}

// Draws points in the enclosing cube until one falls inside the sphere: (0.9, 0.9, 0) has a length
// of about 1.27 and is drawn again.
Vec3 RandomInsideUnitSphere() {
    while (true) {
        const Vec3 point{RandomUnit(), RandomUnit(), RandomUnit()};
        if (length(point) <= 1) return point;
    }
}

}  // namespace

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Field("shakeStrength", &CameraShake::shakeStrength);
    schema.Field("shakeDecay", &CameraShake::shakeDecay);
}

void CameraShake::Shake() {
    intensity = shakeStrength;
    // A second sequence would take the displaced pose for its origin and leave the object there at
    // the end.
    if (!shaking.IsRunning()) shaking = Start(ShakeIt());
}

Sequence CameraShake::ShakeIt() {
    const Vec3 originPosition = Owner().LocalPosition();
    const Quat originRotation = Owner().LocalRotation();
    // Ends only if shakeDecay is positive. The default strength of 0.1 and decay of 0.005 give
    // about 20 frames.
    while (intensity > 0) {
        Owner().SetLocalPosition(originPosition + RandomInsideUnitSphere() * intensity);
        const Quat jolt{RandomUnit(), RandomUnit(), RandomUnit(), RandomUnit()};
        // Adding the jolt breaks the unit length that a rotation needs, hence the normalizing. At
        // intensity 0.1 each part changes by at most 0.02 beforehand.
        Owner().SetLocalRotation(normalize(originRotation + jolt * (intensity * turnShare)));
        intensity -= shakeDecay;
        co_await NextFrame();
    }
    Owner().SetLocalPosition(originPosition);
    Owner().SetLocalRotation(originRotation);
}

}  // namespace minigames
