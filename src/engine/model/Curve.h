#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine::modeling {

/// A point that a curve passes through. What the four numbers mean is up to the caller.
struct Knot {
    Vec4 value{0};
    bool corner = false;
};

/// Samples a smooth curve through the knots, densely. A closed curve does not repeat its first sample.
std::vector<Vec4> TraceCurve(std::span<const Knot> knots, bool closed);

/// The indices of the samples that are needed to follow a polyline within `tolerance`, both ends included.
/// `distances` holds each sample's distance from the start.
std::vector<std::size_t> SimplifyCurve(std::span<const Vec4> samples, std::span<const float> distances,
                                       float tolerance);

}  // namespace engine::modeling
