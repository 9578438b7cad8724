/*
 * Turns a fraction of elapsed time into a fraction of the way. Eased answers both ends itself and
 * picks a curve for what lies between; the curves keep no state. Each curve is written once, as a
 * slow start that reaches 1 at 1, and Out and InOut mirror it for the other two forms.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;

// Each curve is written in its `In` form; `Out` and `InOut` make the other two from it.
using Curve = float (*)(float);

float Out(Curve curve, float t) {
    return 1 - curve(1 - t);
}

float InOut(Curve curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

float Sine(float t) {
    return 1 - std::cos(t * halfTurn / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quint(float t) {
    return t * t * t * t * t;
}

// Doubles with every tenth of the time. At 0 it would still be 2^-10, about 0.001, so the exact 0
// has to come from Eased.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Below 0 until t is about 0.63, for instance -0.088 at 0.5, so whoever applies the result must
// accept values outside 0..1.
float Back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    // The swing is counted back from the end, where the cosine is 1 and the curve therefore
    // arrives at 1.
    return Expo(t) * std::cos((1 - t) * 2 * halfTurn / period);
}

/// A dropped ball: each hop lasts half as long as the one before it, and so is a quarter as high.
float Bounce(float t) {
    // The first fall takes 1 and the three hops after it 1, 0.5 and 0.25.
    constexpr float timeInFalls = 2.75f;
    const float time = (1 - t) * timeInFalls;
    // A parabola that is 0 at `halfWidth` either side of `top`. At t = 0.5, `time` is 1.375 and
    // the second case gives 0.25 - 0.015625 = 0.234.
    const auto hop = [time](float top, float halfWidth) { return Quad(halfWidth) - Quad(time - top); };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 0.5f);
    if (time < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return fraction;
        // The jump to 1 comes from the check for the end above.
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(fraction);
        case Ease::OutSine: return Out(Sine, fraction);
        case Ease::InOutSine: return InOut(Sine, fraction);
        case Ease::InQuad: return Quad(fraction);
        case Ease::OutQuad: return Out(Quad, fraction);
        case Ease::InOutQuad: return InOut(Quad, fraction);
        case Ease::InCubic: return Cubic(fraction);
        case Ease::OutCubic: return Out(Cubic, fraction);
        case Ease::InOutCubic: return InOut(Cubic, fraction);
        case Ease::InQuint: return Quint(fraction);
        case Ease::OutQuint: return Out(Quint, fraction);
        case Ease::InOutQuint: return InOut(Quint, fraction);
        case Ease::InExpo: return Expo(fraction);
        case Ease::OutExpo: return Out(Expo, fraction);
        case Ease::InOutExpo: return InOut(Expo, fraction);
        case Ease::InCirc: return Circ(fraction);
        case Ease::OutCirc: return Out(Circ, fraction);
        case Ease::InOutCirc: return InOut(Circ, fraction);
        case Ease::InBack: return Back(fraction);
        case Ease::OutBack: return Out(Back, fraction);
        case Ease::InOutBack: return InOut(Back, fraction);
        case Ease::InElastic: return Elastic(fraction);
        case Ease::OutElastic: return Out(Elastic, fraction);
        case Ease::InOutElastic: return InOut(Elastic, fraction);
        case Ease::InBounce: return Bounce(fraction);
        case Ease::OutBounce: return Out(Bounce, fraction);
        case Ease::InOutBounce: return InOut(Bounce, fraction);
    }
    return fraction;
}

}  // namespace engine
