/*
 * Keeps a queue of timed positions and turns it into a band for the base class to draw.
 * OnLateUpdate drops expired marks from the back and adds the present place at the front; Draw
 * gives each point its age as a share of the lifetime.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/assets/ComponentRegistration.h"

namespace engine {

namespace {

const ComponentRegistration<TrailRenderer> registration;

}  // namespace

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Field("seconds", &TrailRenderer::seconds);
    schema.Field("emitting", &TrailRenderer::emitting);
    schema.Inherit<Ribbon>();
    schema.Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnLateUpdate() {
    // A new stroke is not joined to what is left of the last one.
    if (emitting && !wasEmitting) Clear();
    wasEmitting = emitting;

    while (!marks.empty() && Time::Now() - marks.back().time > seconds) marks.pop_back();
    const Vec3 position = Owner().Position();
    // An object at rest adds no marks, so its band shortens until the last one expires and is
    // replaced.
    if (emitting && (marks.empty() || marks.front().position != position)) {
        marks.push_front({position, Time::Now()});
    }
}

void TrailRenderer::Draw(DrawContext& context) {
    std::vector<Point> band;
    for (const Mark& mark : marks)
        band.push_back({mark.position, InverseLerp(0, seconds, Time::Now() - mark.time)});
    DrawBand(context, band);
}

}  // namespace engine
