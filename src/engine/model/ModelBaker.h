#pragma once

#include "engine/model/MeshData.h"
#include "engine/model/Model.h"

namespace engine::modeling {

/// Meshes, paints, lights and skins a model. The same model always gives the same mesh.
MeshData BakeModel(const Model& model);

}  // namespace engine::modeling
