#include "engine/render/ModelIcon.h"

#include <algorithm>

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

Mat4 ModelIcon::ModelMatrix() const {
    const Bounds bounds{Model()->boundsMin, Model()->boundsMax};
    const Vec3 sides = bounds.Size();
    const float longestSide = std::max({sides.x, sides.y, sides.z});
    const float scale = longestSide > 0 ? size / longestSide : 0;
    const Quat facing = AngleAxis(-tilt, {1, 0, 0}) * AngleAxis(180 + turn, {0, 1, 0});
    return Owner().WorldMatrix() * PoseMatrix(facing * (-scale * bounds.Center()), facing, Vec3(scale));
}

}  // namespace engine
