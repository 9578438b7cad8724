#pragma once

#include <vector>

#include "engine/render/gl/GlVertexArray.h"

namespace engine {

class MeshData;

/// The graphics card's copy of a model.
struct GlMesh {
    explicit GlMesh(const MeshData& source);

    GlVertexArray vertices;
    /// For each part, whether it needs the dearer shader that draws highlights.
    std::vector<bool> glossy;
};

}  // namespace engine
