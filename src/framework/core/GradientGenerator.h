/*
 * Blends linearly between two colours whose alphas are replaced first, either through a Gradient
 * that the caller keeps or in a single call.
 */
#pragma once

#include "engine/math/Color.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Builds an even blend of two colours.
struct GradientGenerator {
    struct Gradient {
        /// From 0 to 1.
        Color Evaluate(float relativePosition) const { return Lerp(start, end, relativePosition); }

        Color start;
        Color end;
    };

    static Gradient ReturnGradient(Color color1, Color color2, float alpha1, float alpha2) {
        return {color1.WithAlpha(alpha1), color2.WithAlpha(alpha2)};
    }

    // Builds a gradient for one sample and drops it. To sample many positions, keep the result of
    // ReturnGradient and call Evaluate on that.
    static Color ReturnEveluatedColor(Color color1, Color color2, float alpha1, float alpha2,
                                      float relativePosition) {
        return ReturnGradient(color1, color2, alpha1, alpha2).Evaluate(relativePosition);
    }
};

}  // namespace framework
