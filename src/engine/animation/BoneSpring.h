#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Lets a bone trail behind its parent and swing back, on top of whatever a clip does with it: for ears,
/// tails and antennae.
class BoneSpring : public Component {
public:
    static void Describe(Schema<BoneSpring>& schema);

    /// Without one, the spring's own object.
    Handle<Object> bone;
    /// The end of the bone in its own space. Without one, where its first child is.
    std::optional<Vec3> tip;
    /// Swings a second.
    float frequency = 3;
    /// 0 swings for ever, 1 settles without swinging.
    float damping = 0.3f;
    /// In degrees.
    float maxAngle = 35;

private:
    void OnUpdate() override { Unbend(); }
    void OnLateUpdate() override;
    void OnDisable() override;

    Object& Bone() const { return bone ? *bone : Owner(); }
    void Follow(Vec3 goal, float length, float seconds);
    void Bend(Vec3 from, Vec3 toward);
    void Unbend();

    std::optional<Quat> unbentRotation;
    Quat bentRotation{1, 0, 0, 0};
    /// Where the tip would be without the spring, as of the last frame.
    std::optional<Vec3> lastGoal;
    Vec3 trailingTip{0};
    Vec3 velocity{0};
};

}  // namespace engine
