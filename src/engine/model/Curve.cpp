#include "engine/model/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine::modeling {
namespace {

constexpr int samplesPerSpan = 16;

/// The curve's velocity at `here`, for a span that takes one unit of time and ends at `next`. Spacing the
/// knots in time by the root of their distance keeps the curve from overshooting where they are uneven.
Vec4 Velocity(Vec4 previous, Vec4 here, Vec4 next) {
    const float before = std::sqrt(glm::distance(previous, here)) + 1e-6f;
    const float after = std::sqrt(glm::distance(here, next)) + 1e-6f;
    const Vec4 velocity =
        ((here - previous) * (after / before) + (next - here) * (before / after)) / (before + after);
    // A little more speed than the classic spline has makes four knots a circle instead of a cushion.
    const float straightness = glm::dot(here - previous, next - here) / (before * before * after * after);
    return velocity * after * (1.3f - 0.3f * straightness);
}

void KeepFarthest(std::span<const Vec4> samples, std::span<const float> distances, float tolerance,
                  std::size_t first, std::size_t last, std::vector<std::size_t>& kept) {
    std::size_t farthest = first;
    float error = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float t = (distances[i] - distances[first]) / (distances[last] - distances[first] + 1e-12f);
        const float stray = glm::distance(samples[i], glm::mix(samples[first], samples[last], t));
        if (stray > error) {
            error = stray;
            farthest = i;
        }
    }
    if (farthest == first) return kept.push_back(last);
    KeepFarthest(samples, distances, tolerance, first, farthest, kept);
    KeepFarthest(samples, distances, tolerance, farthest, last, kept);
}

}  // namespace

std::vector<Vec4> TraceCurve(std::span<const Knot> knots, bool closed) {
    const int count = static_cast<int>(knots.size());
    const auto at = [&](int i) { return knots[(i + count) % count].value; };
    const auto isFree = [&](int i) {
        return knots[i % count].corner || (!closed && (i == 0 || i == count - 1));
    };
    std::vector<Vec4> samples;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec4 chord = at(i + 1) - at(i);
        Vec4 leaving = isFree(i) ? chord : Velocity(at(i - 1), at(i), at(i + 1));
        Vec4 arriving = isFree(i + 1) ? chord : -Velocity(at(i + 2), at(i + 1), at(i));
        if (isFree(i)) leaving = chord * 1.6f - arriving * 0.6f;
        if (isFree(i + 1)) arriving = chord * 1.6f - leaving * 0.6f;
        for (int step = 0; step < samplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / samplesPerSpan;
            const float u = 1 - t;
            samples.push_back(at(i) + chord * (t * t * (3 - 2 * t)) + (leaving * u - arriving * t) * (t * u));
        }
    }
    if (!closed) samples.push_back(knots.back().value);
    return samples;
}

std::vector<std::size_t> SimplifyCurve(std::span<const Vec4> samples, std::span<const float> distances,
                                       float tolerance) {
    std::vector<std::size_t> kept{0};
    KeepFarthest(samples, distances, tolerance, 0, samples.size() - 1, kept);
    return kept;
}

}  // namespace engine::modeling
