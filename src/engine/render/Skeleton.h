#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Object.h"

namespace engine {

class MeshData;

/// The objects that a model's vertices follow. A bone whose object is missing stays in its rest pose.
class Skeleton {
public:
    /// Makes an object for each bone under `root`, or, for a model that borrows its bones, waits until they
    /// are needed and then finds the nearest objects of their names. `model` must outlive this.
    Skeleton(const MeshData& model, Object& root);

    /// Destroys the objects that it made.
    void RemoveBones();

    /// For each bone, from the model's space to the world, as posed now. Lasts until the next call.
    std::span<const Mat4> Skin();
    Bounds WorldBounds();

private:
    void MeasureBones();

    const MeshData* mesh;
    Object* owner;
    std::vector<Handle<Object>> bones;
    std::vector<Mat4> skin;
    /// In the model's space, round the vertices that follow each bone.
    std::vector<std::optional<Bounds>> reaches;
};

}  // namespace engine
