/*
 * Builds a flat list of bones in which a parent comes before its children. The constructor reads
 * positions and turns in the space of the model and passes them to Add, once more with mirrored
 * values where asked; Add converts them to the space of the parent, using what was stored for the
 * bones before.
 */
#include "engine/model/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::modeling {
namespace {

constexpr std::size_t mostBones = 64;

}  // namespace

Skeleton::Skeleton(const Node& definition, float scale) {
    for (const auto& [name, node] : definition.Entries()) {
        node.AllowKeys({"parent", "at", "turn", "scale", "mirror"});
        const std::string parent = node["parent"].AsString("");
        const Vec3 position = node["at"].AsVec3(Vec3(0)) * scale;
        const Vec3 turn = node["turn"].AsVec3(Vec3(0));
        Add(node, name, parent, position, turn);
        if (!node["mirror"]) continue;
        if (node["mirror"].AsString() != "x" || MirroredName(name) == name)
            node.Fail("a bone can only have `mirror: x`, and then its name must end in L or R");
        // A reflection in x keeps turns about x and reverses those about y and z. The parent
        // changes sides too, unless its name ends in neither L nor R.
        Add(node, MirroredName(name), MirroredName(parent), position * Vec3(-1, 1, 1),
            turn * Vec3(1, -1, -1));
    }
}

void Skeleton::Add(const Node& source, const std::string& name, const std::string& parent, Vec3 position,
                   Vec3 turn) {
    MeshBone bone{name, Find(parent), position, FromEuler(turn), source["scale"].AsVec3(Vec3(1))};
    if (!parent.empty() && bone.parent < 0)
        source.Fail(fmt::format("no bone '{}' comes before this one", parent));
    if (Find(name) >= 0) source.Fail(fmt::format("there is already a bone '{}'", name));
    if (bones.size() == mostBones) source.Fail(fmt::format("a model can have {} bones at most", mostBones));
    // Keeps the rotation in model space, at the same index as the bone, before it is made relative
    // below; children need it.
    rotations.push_back(bone.rotation);
    // Leads from model space into the parent's: under an unturned, unscaled parent at height 1, a
    // bone at 1.5 is stored at 0.5.
    const Mat4 toParent = bone.parent < 0 ? Mat4(1) : bones[bone.parent].inverseRest;
    bone.position = TransformPoint(toParent, position);
    if (bone.parent >= 0) bone.rotation = Inverse(rotations[bone.parent]) * bone.rotation;
    bone.inverseRest = InverseAffine(PoseMatrix(bone.position, bone.rotation, bone.scale)) * toParent;
    bones.push_back(bone);
}

int Skeleton::Find(std::string_view name) const {
    // The result doubles as the parent index, where -1 stands for a bone without a parent.
    const auto found = std::ranges::find(bones, name, &MeshBone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::string MirroredName(std::string name) {
    if (name.ends_with('L'))
        name.back() = 'R';
    else if (name.ends_with('R'))
        name.back() = 'L';
    return name;
}

}  // namespace engine::modeling
