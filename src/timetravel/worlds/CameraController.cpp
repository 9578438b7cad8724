/*
 * Turns the device's sideways acceleration into an angle and places the camera on an arc round the
 * target. The pose saved on the first frame is the middle of the arc, and every update starts from
 * it again, so rounding errors don't build up.
 */
#include <algorithm>
#include <deque>
#include <numeric>
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "framework/core/Namespaces.h"

namespace timetravel {
namespace {

/// Swings a camera round its target as the device is tilted.
class CameraController : public Component {
public:
    static void Describe(Schema<CameraController>& schema) {
        schema.Required("target", &CameraController::target);
        schema.Field("centerOffset", &CameraController::centerOffset);
        schema.Field("horizontalRange", &CameraController::horizontalRange);
        schema.Field("filterWindowSize", &CameraController::filterWindowSize);
    }

private:
    void OnFirstFrame() override {
        initialPosition = Owner().Position();
        initialRotation = Owner().Rotation();
    }

    void OnUpdate() override {
        // With a range of 60, a mean tilt of 0.5 gives -30 degrees, and -1.2 gives 72, which is
        // cut to 60. The range must not be negative, or the clamp's bounds would be reversed.
        const float angle = std::clamp(-horizontalRange * SmoothedTilt(), -horizontalRange, horizontalRange);
        const Quat turn = AngleAxis(angle, {0, 1, 0});
        const Vec3 center = target->Position() + centerOffset;
        Owner().SetPosition(center + turn * (initialPosition - center));
        Owner().SetRotation(turn * initialRotation);
    }

    float SmoothedTilt() {
        filter.push_back(Input::Acceleration().x);
        // At least one sample stays, so the mean never divides by zero.
        if (std::ssize(filter) > std::max(filterWindowSize, 1)) filter.pop_front();
        return std::accumulate(filter.begin(), filter.end(), 0.0f) / static_cast<float>(filter.size());
    }

    Handle<Object> target;
    Vec3 centerOffset{};
    /// The largest turn either way, in degrees.
    float horizontalRange = 60;
    /// The tilt is the mean of so many frames.
    int filterWindowSize = 5;

    Vec3 initialPosition{};
    Quat initialRotation{};
    std::deque<float> filter;
};

const ComponentRegistration<CameraController> registration;

}  // namespace
}  // namespace timetravel
