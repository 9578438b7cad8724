/*
 * Finds out where drawn things are and sets a camera so that they fill the picture. AddTree draws
 * objects into a pass of its own, and AddPass takes the world positions and the number of
 * triangles out of any pass, so several can be gathered in one Silhouette before it is used. Aim
 * then turns the points into the camera's directions and works out the nearest place from which
 * they all fit. The camera must already have its final aspect by then, since the fit depends on
 * it.
 */
#include "content/preview/Framing.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/model/MeshData.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderPass.h"

namespace engine {

namespace {

constexpr float fieldOfView = 24;
// The points reach this share of the way from the middle to the picture's edge, which leaves a
// small margin.
constexpr float filledShare = 0.9f;

Vec3 Posed(const MeshVertex& vertex, const MeshDraw& draw) {
    if (draw.skin.empty()) return TransformPoint(draw.transform, vertex.position);
    Vec3 place{0};
    for (std::size_t slot = 0; slot < vertex.bones.size(); ++slot) {
        // Weights are bytes in which 255 is the whole: 204 and 51 make shares of 0.8 and 0.2.
        const float weight = static_cast<float>(vertex.weights[slot]) / 255;
        place += TransformPoint(draw.skin[vertex.bones[slot]], vertex.position) * weight;
    }
    return place;
}

void AddMesh(Silhouette& silhouette, const MeshDraw& draw) {
    silhouette.triangles += static_cast<int>(draw.mesh->subMeshes[draw.part].indexCount / 3);
    // Each part adds its own triangles, but the vertices belong to the whole mesh. They are taken
    // with part 0 alone, or a mesh of several parts would add them again for each.
    if (draw.part != 0) return;
    for (const MeshVertex& vertex : draw.mesh->Vertices()) silhouette.points.push_back(Posed(vertex, draw));
}

Bounds BoxRound(const std::vector<Vec3>& points) {
    // With no points there is no first one to start from, so a box round the origin gives Aim
    // something to look at.
    if (points.empty()) return Bounds::Around(Vec3(0), Vec3(1));
    Bounds box{points.front(), points.front()};
    for (const Vec3& point : points) box.Include(point);
    return box;
}

}  // namespace

ViewAngle ViewAngle::Parse(std::string_view text) {
    const ViewAngle named[] = {{"front", 0, 6}, {"quarter", -30, 20}, {"side", 90, 6}, {"back", 200, 15},
                               {"top", 0, 90},  {"below", 20, -35},   {"flat", 180, 0}};
    for (const ViewAngle& angle : named) {
        if (angle.name == text) return angle;
    }
    ViewAngle angle{.name = std::string(text)};
    // One number is enough: "45" sets the yaw and leaves the pitch at 0, while "45:30" sets both.
    if (std::sscanf(angle.name.c_str(), "%f:%f", &angle.yaw, &angle.pitch) < 1) {
        throw std::runtime_error(fmt::format(
            "'{}' is no view: use front, quarter, side, back, top, below, flat or YAW:PITCH", text));
    }
    return angle;
}

void Silhouette::AddTree(const Object& root) {
    RenderPass pass;
    DrawContext context(pass);
    for (const Handle<Drawable>& drawable : root.GetAllInChildren<Drawable>()) {
        // What is switched off would not be seen, so it must not widen the frame either.
        if (drawable->IsActiveAndEnabled()) drawable->Draw(context);
    }
    AddPass(pass);
}

void Silhouette::AddPass(const RenderPass& pass) {
    for (const MeshDraw& solid : pass.solids) AddMesh(*this, solid);
    for (const auto& item : pass.ordered) {
        if (const auto* draw = std::get_if<MeshDraw>(&item)) AddMesh(*this, *draw);
    }
    for (const PackedVertex& vertex : pass.vertices) points.push_back(vertex.position);
    for (const auto& item : pass.ordered) {
        if (const auto* batch = std::get_if<FlatBatch>(&item))
            triangles += static_cast<int>(batch->indices.size() / 3);
    }
}

Bounds Silhouette::Box() const {
    return BoxRound(points);
}

void Silhouette::Aim(Camera& camera, const ViewAngle& angle, float zoom) const {
    const Quat rotation = angle.CameraRotation();
    std::vector<Vec3> seen;
    for (const Vec3& point : points) seen.push_back(Inverse(rotation) * point);

    // The camera backs away until the planes on either side of its view touch the points.
    const Vec2 slope = std::tan(Radians(fieldOfView) / 2) * filledShare * Vec2(camera.Aspect(), 1);
    const Bounds box = BoxRound(seen);
    // These starting values do not go beyond what the points themselves give, so they only decide
    // the frame when there are no points.
    Vec2 high = Vec2(box.Center()) - slope * box.max.z;
    Vec2 low = Vec2(box.Center()) + slope * box.max.z;
    // A point is in view from the depth d if it is no further from the middle than slope * (z -
    // d). Moving each point along that slope to z = 0 leaves just the outermost ones to compare.
    // Points at x = -1 and 1 with z = 0 and a slope of 0.5 give high 1 and low -1, so a backing of
    // 2, where the view reaches 0.5 * 2 = 1 to either side.
    for (const Vec3& point : seen) {
        high = glm::max(high, Vec2(point) - slope * point.z);
        low = glm::min(low, Vec2(point) + slope * point.z);
    }
    // The lower limit keeps a single point from giving planes at distance 0.
    const float span = std::max(glm::length(box.Size()), 1e-4f);
    const Vec2 backing = (high - low) / (2.0f * slope);
    // The furthest of three places wins: the one the width needs, the one the height needs, and
    // one a tenth of the span in front of the nearest point. The last keeps the near plane, at a
    // twentieth, from cutting into the points.
    const float depth = std::min({-backing.x, -backing.y, box.min.z - span / 10});

    camera.Owner().SetRotation(rotation);
    camera.Owner().SetPosition(rotation * Vec3((high + low) / 2.0f, depth));
    // Zooming narrows the view and leaves the camera where it is, so the perspective stays the
    // same. At 2, the 24 degrees become about 12.1.
    camera.fieldOfView = Degrees(2 * std::atan(std::tan(Radians(fieldOfView) / 2) / zoom));
    camera.nearPlane = span / 20;
    camera.farPlane = span * 500;
}

}  // namespace engine
