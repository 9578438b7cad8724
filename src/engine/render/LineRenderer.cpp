/*
 * Turns a list of points into a band, each with its share of the way along, and leaves the drawing
 * to the base class.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/ComponentRegistration.h"

namespace engine {

namespace {

const ComponentRegistration<LineRenderer> registration;

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Field("points", &LineRenderer::points);
    schema.Field("worldSpace", &LineRenderer::worldSpace);
    schema.Inherit<Ribbon>();
}

void LineRenderer::Draw(DrawContext& context) {
    std::vector<Point> band;
    for (const Vec3& point : points) {
        // Progress goes by index and not by distance: three points get 0, 0.5 and 1, however they
        // are spaced.
        const float progress =
            InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(band.size()));
        band.push_back({worldSpace ? point : Owner().LocalToWorld(point), progress});
    }
    DrawBand(context, band);
}

}  // namespace engine
