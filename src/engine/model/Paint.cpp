/*
 * Lays one coat of colour on a triangle mesh, or cuts one hole in it. Apply moves the surface into
 * the paint's space, lets the fill and then Coverage divide it, mixes the coat into the corner
 * colours and moves it back. Coverage is indexed by face, so the faces must stay as they are until
 * the loop has read it.
 */
#include "engine/model/Paint.h"

#include <glm/matrix.hpp>

namespace engine::modeling {

void Paint::Apply(Surface& surface, Detail detail) const {
    surface.Transform(InverseAffine(frame));
    detail.modelSize /= ScaleOf(frame);
    if (fill) fill->Divide(surface, area, detail);
    const std::vector<Vec3> coverage = Coverage(surface, detail);

    std::vector<Surface::Face> kept;
    for (std::size_t index = 0; index < surface.faces.size(); ++index) {
        Surface::Face face = surface.faces[index];
        const bool isCovered = coverage[index].x + coverage[index].y + coverage[index].z > 1.5f;
        if (!fill && isCovered) continue;
        if (finish && isCovered) face.finish = *finish;
        const Surface::Point middle = surface.Middle(face);
        for (int i = 0; i < 3 && fill; ++i) {
            if (coverage[index][i] == 0) continue;
            const Vec4 color = fill->ColorAt(surface.points[face.points[i]], middle, area);
            // A later coat is opaque and its alpha sets its strength: at full coverage, an alpha
            // of 0.5 mixes in half of it.
            const Vec4 coat = isBase ? color : Vec4(Vec3(color), 1);
            face.colors[i] = glm::mix(face.colors[i], coat, coverage[index][i] * (isBase ? 1 : color.w));
        }
        kept.push_back(face);
    }
    surface.faces = std::move(kept);
    surface.Transform(frame);
}

std::vector<Vec3> Paint::Coverage(Surface& surface, const Detail& detail) const {
    if (!region) return {surface.faces.size(), Vec3(1)};
    std::vector<Vec3> coverage;
    if (softness == 0) {
        const std::vector<float> values = surface.Cut(region, detail.Tolerance(regionSize) * 0.5f);
        for (const Surface::Face& face : surface.faces) {
            // Three corners on the border sum to 0 and do not tell the side, so the middle of the
            // face decides.
            const float sum = values[face.points[0]] + values[face.points[1]] + values[face.points[2]];
            coverage.emplace_back((sum == 0 ? region(surface.Middle(face)) : sum) < 0 ? 1 : 0);
        }
        return coverage;
    }

    std::vector<float> values;
    // Refine may add points between calls, so the values are filled in as needed, in point order.
    const auto valueAt = [&](int point) {
        while (std::ssize(values) <= point) values.push_back(region(surface.points[values.size()]));
        return values[point];
    };
    const auto share = [&](float value) { return glm::smoothstep(-softness / 2, softness / 2, -value); };
    surface.Refine([&](int a, int b) {
        const float length = surface.EdgeLength(a, b);
        if (length < softness * 0.5f || std::abs(valueAt(a) + valueAt(b)) > length + softness) return false;
        const float middle = region(surface.Between(a, b, 0.5f));
        // With softness 0.2, ends at -0.3 and 0.3 have shares of 1 and 0. A middle share of 0.5
        // then looks straight, but the difference of 0.6 still splits the edge.
        const bool skipsBorder = std::abs(valueAt(a) - valueAt(b)) > softness;
        return skipsBorder || std::abs(share(middle) - (share(valueAt(a)) + share(valueAt(b))) / 2) > 0.06f;
    });
    for (const Surface::Face& face : surface.faces) {
        const auto [a, b, c] = face.points;
        coverage.emplace_back(share(valueAt(a)), share(valueAt(b)), share(valueAt(c)));
    }
    return coverage;
}

// Scales of 2, 4 and 1 give a determinant of 8 and a result of 2. Mirrors make it negative, hence
// the absolute value.
float ScaleOf(const Mat4& matrix) {
    return std::cbrt(std::abs(glm::determinant(glm::mat3(matrix))));
}

}  // namespace engine::modeling
