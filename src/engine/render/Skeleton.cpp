/*
 * Turns the poses of a model's bone objects into skinning matrices. Skin refreshes one matrix for
 * each bone, and WorldBounds uses those matrices to move boxes that MeasureBones took once from
 * the unposed vertices.
 */
#include "engine/render/Skeleton.h"

#include "engine/assets/Template.h"
#include "engine/model/MeshData.h"

namespace engine {

Skeleton::Skeleton(const MeshData& model, Object& root)
    : mesh(&model), owner(&root), bones(model.bones.size()), skin(model.bones.size()) {
    if (model.borrowsSkeleton) return;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const MeshBone& bone = model.bones[index];
        // A parent must come before its children in the model's list, because its object has to
        // exist here already; Skin relies on the same order.
        bones[index] = Object::Create(bone.name, bone.parent < 0 ? Handle(root) : bones[bone.parent]);
        bones[index]->SetLocalPosition(bone.position);
        bones[index]->SetLocalRotation(bone.rotation);
        bones[index]->SetLocalScale(bone.scale);
    }
}

void Skeleton::RemoveBones() {
    if (mesh->borrowsSkeleton) return;
    for (const Handle<Object>& bone : bones) {
        if (bone) bone->DestroyNow();
    }
}

std::span<const Mat4> Skeleton::Skin() {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const MeshBone& bone = mesh->bones[index];
        // A borrowed bone without an object is looked up again at each call, so one that turns up
        // later is still found.
        if (!bones[index] && mesh->borrowsSkeleton) bones[index] = FindNearest(*owner, bone.name);

        if (bones[index]) {
            skin[index] = bones[index]->WorldMatrix() * bone.inverseRest;
        } else {
            // With the parent's matrix, the vertices move rigidly with the parent, just as if this
            // bone kept its rest pose.
            skin[index] = bone.parent < 0 ? owner->WorldMatrix() : skin[bone.parent];
        }
    }
    return skin;
}

Bounds Skeleton::WorldBounds() {
    if (reaches.empty()) MeasureBones();
    Skin();

    std::optional<Bounds> all;
    for (std::size_t index = 0; index < reaches.size(); ++index) {
        if (!reaches[index]) continue;
        const Bounds posed = reaches[index]->Transformed(skin[index]);
        if (!all) all = posed;
        all->Include(posed);
    }
    return all.value_or(Bounds::Around(owner->Position(), Vec3(0)));
}

void Skeleton::MeasureBones() {
    reaches.resize(bones.size());
    for (const MeshVertex& vertex : mesh->Vertices()) {
        // The first weight of 0 ends the loop, so the slots in use have to come first.
        for (std::size_t slot = 0; slot < vertex.bones.size() && vertex.weights[slot] > 0; ++slot) {
            std::optional<Bounds>& reach = reaches[vertex.bones[slot]];
            if (!reach) reach = Bounds{vertex.position, vertex.position};
            reach->Include(vertex.position);
        }
    }
}

}  // namespace engine
