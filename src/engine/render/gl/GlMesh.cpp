/*
 * Uploads a model's triangles once, into buffers that are not expected to change, then notes which
 * parts have a glossy vertex. Drawing uses those notes to choose a shader for each part.
 */
#include "engine/render/gl/GlMesh.h"

#include <algorithm>

#include "engine/model/MeshData.h"

namespace engine {

namespace {

using Type = GlVertexArray::Type;

// Types and counts must match the fields of MeshVertex, as the card reads its raw bytes.
constexpr GlVertexArray::Attribute layout[] = {
    {Type::Float, 3, offsetof(MeshVertex, position)},    {Type::Float, 3, offsetof(MeshVertex, normal)},
    {Type::Float, 2, offsetof(MeshVertex, uv)},          {Type::Fraction, 4, offsetof(MeshVertex, color)},
    {Type::Fraction, 4, offsetof(MeshVertex, openness)}, {Type::Fraction, 1, offsetof(MeshVertex, glow)},
    {Type::Index, 4, offsetof(MeshVertex, bones)},       {Type::Fraction, 4, offsetof(MeshVertex, weights)},
};

}  // namespace

GlMesh::GlMesh(const MeshData& source) : vertices(layout, sizeof(MeshVertex)) {
    const MeshTriangles& triangles = source.Triangles();
    vertices.Fill(std::as_bytes(std::span(triangles.vertices)), triangles.indices, GL_STATIC_DRAW);
    for (const SubMesh& part : source.subMeshes) {
        const auto indices = std::span(triangles.indices).subspan(part.firstIndex, part.indexCount);
        // One glossy vertex is enough for the whole part; a part without indices counts as not
        // glossy.
        glossy.push_back(std::ranges::any_of(
            indices, [&](std::uint32_t index) { return triangles.vertices[index].gloss > 0; }));
    }
}

}  // namespace engine
