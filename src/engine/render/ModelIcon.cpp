/*
 * Poses a model so that its visible body is centred on the object and fits the wanted size. The
 * base class draws with the matrix made here, which rests on a box that is measured once and kept
 * until the model changes.
 */
#include "engine/render/ModelIcon.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "engine/model/MeshData.h"

namespace engine {

namespace {

const ComponentRegistration<ModelIcon> registration;

}  // namespace

void ModelIcon::Describe(Schema<ModelIcon>& schema) {
    schema.Inherit<MeshRenderer>();
    schema.Field("size", &ModelIcon::size);
    schema.Field("tilt", &ModelIcon::tilt);
    schema.Field("turn", &ModelIcon::turn);
}

// Without the shadow that the model may throw on the floor, which reaches far beyond it.
const Bounds& ModelIcon::BodyBounds() const {
    const MeshData& mesh = *Model();
    // The exchange remembers this mesh while comparing it with the last one, so the vertices are
    // walked only after a change.
    if (std::exchange(measuredModel, &mesh) == &mesh) return bodyBounds;

    std::optional<Bounds> body;
    for (const MeshVertex& vertex : mesh.Vertices()) {
        const bool isFaintFilm = vertex.color[3] < 128 && vertex.gloss == 0;
        if (isFaintFilm) continue;
        if (!body) body = Bounds{vertex.position, vertex.position};
        body->Include(vertex.position);
    }
    bodyBounds = body.value_or(Bounds{mesh.boundsMin, mesh.boundsMax});
    return bodyBounds;
}

Mat4 ModelIcon::ModelMatrix() const {
    const Bounds& bounds = BodyBounds();
    const Vec3 sides = bounds.Size();
    const float longestSide = std::max({sides.x, sides.y, sides.z});
    // A longest side of 4 at size 200 gives 50; a model without extent gets 0 and avoids a
    // division by zero.
    const float scale = longestSide > 0 ? size / longestSide : 0;
    const Quat facing = AngleAxis(-tilt, {1, 0, 0}) * AngleAxis(180 + turn, {0, 1, 0});
    // Moving by the turned, scaled and negated centre puts the middle of the body on the object's
    // origin.
    return Owner().WorldMatrix() * PoseMatrix(facing * (-scale * bounds.Center()), facing, Vec3(scale));
}

}  // namespace engine
