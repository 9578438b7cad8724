/*
 * Adds endless turning or sine movement to whatever pose an object has. An Oscillator remembers
 * the deflection it last applied, and in each update its subclass swaps that for the new one, so
 * changes made by other code stay. Disabling swaps the last deflection for zero.
 */
#include "engine/animation/IdleMotion.h"

#include <numbers>
#include <numeric>

#include "engine/animation/AnimationClock.h"
#include "engine/assets/ComponentRegistration.h"

namespace engine {
namespace {

const ComponentRegistration<Spin> spinRegistration;
const ComponentRegistration<Bob> bobRegistration;
const ComponentRegistration<Sway> swayRegistration;
const ComponentRegistration<Pulse> pulseRegistration;

/// Multiples of the golden ratio never fall into step.
float PhaseOf(const Object& object) {
    // Siblings of one name get numbers one apart, which puts their phases about 0.618 of a cycle
    // apart.
    const int number = std::accumulate(object.name.begin(), object.name.end(), object.SiblingIndex());
    return glm::fract(static_cast<float>(number) * std::numbers::phi_v<float>);
}

void TurnBy(Object& object, Quat turn) {
    // Normalising keeps rounding errors from building up over many frames.
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * turn));
}

}  // namespace

void Spin::Describe(Schema<Spin>& schema) {
    schema.Field("degreesPerSecond", &Spin::degreesPerSecond);
}

void Spin::OnUpdate() {
    TurnBy(Owner(), FromEuler(degreesPerSecond * AnimationSeconds(Owner(), false)));
}

void Oscillator::Describe(Schema<Oscillator>& schema) {
    schema.Field("amount", &Oscillator::amount);
    schema.Field("period", &Oscillator::period);
    schema.Field("phase", &Oscillator::phase);
}

void Oscillator::OnEnable() {
    cycle = phase.value_or(PhaseOf(Owner()));
}

void Oscillator::OnUpdate() {
    // Avoids dividing by zero; the object stays at its last deflection.
    if (period <= 0) return;
    cycle = glm::fract(cycle + AnimationSeconds(Owner(), false) / period);
    const Vec3 next = amount * std::sin(2 * pi * cycle);
    Deflect(std::exchange(deflection, next), next);
}

void Oscillator::OnDisable() {
    Deflect(std::exchange(deflection, Vec3(0)), Vec3(0));
}

void Bob::Deflect(Vec3 from, Vec3 to) {
    Owner().SetLocalPosition(Owner().LocalPosition() + (to - from));
}

void Sway::Deflect(Vec3 from, Vec3 to) {
    // Undoes the old turn before adding the new one, as degrees about several axes cannot simply
    // be subtracted.
    TurnBy(Owner(), Inverse(FromEuler(from)) * FromEuler(to));
}

void Pulse::Deflect(Vec3 from, Vec3 to) {
    // Swaps one factor for the other: from 0.1 to 0.2, a scale of 1.1 becomes 1.2. A `from` of -1
    // would divide by zero.
    Owner().SetLocalScale(Owner().LocalScale() * (1.0f + to) / (1.0f + from));
}

}  // namespace engine
