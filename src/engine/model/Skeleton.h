#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/model/MeshData.h"

namespace engine::modeling {

/// The bones of a model. Content places them in the model's space, like its shapes.
class Skeleton {
public:
    Skeleton() = default;
    Skeleton(const Node& definition, float scale);

    /// -1 when there is none.
    int Find(std::string_view name) const;
    /// In the model's space.
    Vec3 PositionOf(int bone) const { return Vec3(InverseAffine(bones[bone].inverseRest)[3]); }
    const std::vector<MeshBone>& Bones() const { return bones; }

private:
    void Add(const Node& source, const std::string& name, const std::string& parent, Vec3 position,
             Vec3 turn);

    std::vector<MeshBone> bones;
    std::vector<Quat> rotations;
};

/// `armR` for `armL` and the other way round; any other name is its own mirror image.
std::string MirroredName(std::string name);

}  // namespace engine::modeling
