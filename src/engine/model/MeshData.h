#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Points towards the key light: above, in front and on screen left. Baked shadows fall away from it.
inline const Vec3 keyLightDirection = glm::normalize(Vec3(0.42f, 0.66f, 0.62f));

/// One baked vertex. The baker cuts triangles along every paint border, so borders are crisp and a mesh can
/// be lit per vertex. Bytes stand for 0..1 unless said otherwise.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};                           ///< (0, 0) is the top left of the picture.
    std::array<std::uint8_t, 4> color{};  ///< sRGB and straight alpha; multiplies the texture, if any.
    std::uint8_t openness = 255;          ///< How much ambient light arrives; the rest tints towards plum.
    std::uint8_t sunlight = 255;          ///< How much of the key light arrives.
    std::uint8_t gloss = 0;               ///< Strength of the highlight.
    std::uint8_t rim = 0;                 ///< Strength of the soft edge light of cloth and fur.
    std::uint8_t glow = 0;                ///< At full glow the colour is shown as it is, unlit.
    std::array<std::uint8_t, 3> padding{};
    std::array<std::uint8_t, 4> bones{};    ///< Indices into the mesh's bones, heaviest first.
    std::array<std::uint8_t, 4> weights{};  ///< Sum to 255 when the mesh has bones.
};

/// A run of triangles that is drawn with one texture and one blend mode.
struct SubMesh {
    std::string slot;     ///< The name by which code replaces the texture or tints this part; often empty.
    std::string texture;  ///< The full address of a picture, or empty.
    bool translucent = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A joint in its rest pose, relative to its parent. Bones that no vertex follows serve as anchors.
struct MeshBone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone; -1 is the model's own object.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Mat4 inverseRest{1};  ///< From the model's space to the bone's.
};

/// The corners of a model's triangles, three indices into its vertices for each.
struct MeshTriangles {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A baked model, ready to be drawn. For a triangle (a, b, c), cross(b - a, c - a) points outwards, which is
/// clockwise on screen in the game's left-handed space. Back faces are never needed.
///
/// A model loaded by address reads its triangles from the bake only when they are first asked for, which is
/// mostly when it is first drawn: a room makes the models of every look that it may take, and shows one.
class MeshData {
public:
    std::vector<SubMesh> subMeshes;  ///< Opaque ones first.
    std::vector<MeshBone> bones;
    /// The bones are another model's, as with clothes: follow the existing objects of these names.
    bool borrowsSkeleton = false;
    Vec3 boundsMin{0};
    Vec3 boundsMax{0};

    const std::vector<MeshVertex>& Vertices() const { return Triangles().vertices; }
    const std::vector<std::uint32_t>& Indices() const { return Triangles().indices; }
    const MeshTriangles& Triangles() const;
    /// For a model that is made in code.
    void SetTriangles(MeshTriangles made) { triangles = std::move(made); }

    static constexpr std::string_view kind = "model";
    static MeshData Load(const std::string& address);

    /// The form in which a mesh is kept between the bake and the game.
    std::string ToBytes() const;
    static MeshData FromBytes(std::string_view bytes);

private:
    /// None while they wait in the bake of `address`.
    mutable std::optional<MeshTriangles> triangles{MeshTriangles()};
    std::string address;
};

}  // namespace engine
