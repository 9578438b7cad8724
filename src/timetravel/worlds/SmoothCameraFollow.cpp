/*
 * Moves the camera a part of the way towards its goal on each update, and can turn it towards the
 * target's rotation in the same manner. No speed is stored: the camera's current pose is the only
 * state carried between frames.
 */
#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace timetravel {
namespace {

/// Draws a camera softly after a point above and ahead of its target.
class SmoothCameraFollow : public Component {
public:
    static void Describe(Schema<SmoothCameraFollow>& schema) {
        schema.Required("target", &SmoothCameraFollow::target);
        schema.Field("distance", &SmoothCameraFollow::distance);
        schema.Field("height", &SmoothCameraFollow::height);
        schema.Field("damping", &SmoothCameraFollow::damping);
        schema.Field("smoothRotation", &SmoothCameraFollow::smoothRotation);
        schema.Field("rotationDamping", &SmoothCameraFollow::rotationDamping);
        schema.Field("lockPositionY", &SmoothCameraFollow::lockPositionY);
    }

private:
    void OnUpdate() override {
        // The offset is in the target's own space, so the goal swings round with the target as it
        // turns.
        const Vec3 goal = target->LocalToWorld({0, height, distance});
        // With damping 5 and a frame of 0.02 seconds, the camera covers a tenth of the remaining
        // gap, so it slows as it gets near.
        Vec3 position = Lerp(Owner().Position(), goal, Time::Delta() * damping);
        if (lockPositionY) position.y = 0;
        Owner().SetPosition(position);
        if (smoothRotation) {
            Owner().SetRotation(
                Slerp(Owner().Rotation(), target->Rotation(), Time::Delta() * rotationDamping));
        }
    }

    Handle<Object> target;
    float distance = 3;
    float height = 3;
    float damping = 5;
    bool smoothRotation = false;
    float rotationDamping = 10;
    bool lockPositionY = false;
};

const ComponentRegistration<SmoothCameraFollow> registration;

}  // namespace
}  // namespace timetravel
