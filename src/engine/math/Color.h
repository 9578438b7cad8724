/*
 * Holds a colour as four floats and multiplies, blends and compares them just as stored, without
 * converting to linear light or limiting the range. Only the blend factor is clamped, inside the
 * scalar Lerp.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A colour as it is written and seen (sRGB), each channel 0..1, with straight alpha. White at first.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
    }
    static Color FromVec4(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Tints channel by channel, alpha included, so white leaves the other colour unchanged and two
    // colours of alpha 0.5 give 0.25.
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
