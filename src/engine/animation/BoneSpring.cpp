#include "engine/animation/BoneSpring.h"

#include <algorithm>

#include "engine/animation/AnimationClock.h"
#include "engine/assets/ComponentRegistration.h"

namespace engine {
namespace {

const ComponentRegistration<BoneSpring> registration;

/// A tip that moves by more lengths of its bone than this in one frame has been put somewhere else.
constexpr float longestStride = 3;

}  // namespace

void BoneSpring::Describe(Schema<BoneSpring>& schema) {
    schema.Field("bone", &BoneSpring::bone);
    schema.Field("tip", &BoneSpring::tip);
    schema.Field("frequency", &BoneSpring::frequency);
    schema.Field("damping", &BoneSpring::damping);
    schema.Field("maxAngle", &BoneSpring::maxAngle);
}

void BoneSpring::OnLateUpdate() {
    const Object& limb = Bone();
    const Vec3 end = tip ? *tip : limb.Child(0).LocalPosition();
    const Vec3 goal = limb.LocalToWorld(end);
    Follow(goal, glm::distance(goal, limb.Position()), AnimationSeconds(limb, false));
    Bend(Normalized(end), Normalized(limb.WorldToLocal(trailingTip)));
}

void BoneSpring::OnDisable() {
    Unbend();
    lastGoal.reset();
}

void BoneSpring::Follow(Vec3 goal, float length, float seconds) {
    if (!lastGoal || glm::distance(goal, *lastGoal) > longestStride * length) {
        trailingTip = goal;
        velocity = Vec3(0);
    }
    lastGoal = goal;
    // The implicit form stays calm at any stiffness.
    const float pace = 2 * pi * frequency;
    const Vec3 pull = (goal - trailingTip) * pace * pace;
    velocity = (velocity + pull * seconds) / (1 + pace * seconds * (2 * damping + pace * seconds));
    trailingTip = MoveTowards(goal, trailingTip + velocity * seconds, length * std::sin(Radians(maxAngle)));
}

void BoneSpring::Bend(Vec3 from, Vec3 toward) {
    const Vec3 axis = glm::cross(from, toward);
    if (Normalized(axis) == Vec3(0)) return;
    const float angle = Degrees(std::atan2(glm::length(axis), glm::dot(from, toward)));
    unbentRotation = Bone().LocalRotation();
    Bone().SetLocalRotation(*unbentRotation * AngleAxis(std::min(angle, maxAngle), Normalized(axis)));
    bentRotation = Bone().LocalRotation();
}

void BoneSpring::Unbend() {
    // An animator that was reset has put the bone to rest, and would take the old pose for the new rest.
    if (unbentRotation && Bone().LocalRotation() == bentRotation) Bone().SetLocalRotation(*unbentRotation);
    unbentRotation.reset();
}

}  // namespace engine
