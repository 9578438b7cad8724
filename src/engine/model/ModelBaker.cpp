/*
 * Turns a model into a mesh that can be drawn. BakeModel meshes the pieces, gathers the triangles
 * that throw shadows, trims clothes to their wearer, then lights each surface and hands it to
 * MeshBuilder. The builder turns face corners into vertices, sorts triangles into runs by
 * transparency, slot and texture, and joins the runs in Build. Light travels beside a surface as
 * one Vec2 per point, x for ambient light and y for the key light, so the points must keep their
 * order between lighting and Add.
 */
#include "engine/model/ModelBaker.h"

#include <map>
#include <tuple>

#include "engine/model/Blend.h"
#include "engine/model/LightBaker.h"
#include "engine/model/Skinner.h"

namespace engine::modeling {
namespace {

constexpr Vec3 shadowColor(0.3f, 0.13f, 0.24f);
/// Occluders are never seen, so a rough mesh will do.
constexpr float occluderDetail = 0.45f;

/// A piece and its mesh, in the model's space.
struct Meshed {
    // Points into the vector that was meshed, which must therefore outlive this and stay
    // unchanged.
    const Piece* piece;
    Surface surface;
};

std::vector<Meshed> MeshAll(const std::vector<Piece>& pieces, const Detail& detail) {
    // The copies of a repeated shape share a mesh, unless a group's paint or warp tells them apart.
    std::map<std::pair<const Shape*, int>, Surface> shared;
    std::vector<Meshed> meshed;
    for (const Piece& piece : pieces) {
        Surface surface;
        if (piece.isOneOfAKind) {
            surface = piece.Mesh(detail);
        } else {
            // Copies share a mesh when their scales round to the same power of two, so that a much
            // larger copy still gets detail to suit its size. Scales 1 and 1.3 both round to 0 and
            // share; 1.5 has a log2 of about 0.58, rounds to 1 and is meshed anew.
            const auto [entry, isNew] =
                shared.try_emplace({piece.shape.get(), RoundToInt(std::log2(ScaleOf(piece.pose)))});
            if (isNew) entry->second = piece.Mesh(detail);
            surface = entry->second;
        }
        // The shared mesh is in the shape's own space, so each copy is posed only after it was
        // taken.
        surface.Transform(piece.pose);
        meshed.push_back({&piece, std::move(surface)});
    }
    return meshed;
}

/// Drops the faces of close-fitting clothes that lie well inside their wearer, where they could only show
/// through its mouth.
void TrimToWearer(std::vector<Meshed>& clothes, const Blend& wearer) {
    // The margin keeps cloth that touches or barely enters the skin. On a body 2 units long it is
    // 0.008, and only what lies deeper than that counts as inside.
    const float margin = LongestSide(wearer.Extent()) * 0.004f;
    for (auto& [piece, surface] : clothes) {
        if (!piece->style.bones.empty()) continue;
        const std::vector<float> depths = surface.Cut(
            [&](const Surface::Point& point) { return wearer.Distance(point.position) + margin; }, margin);
        surface.RemoveInside(depths);
    }
}

bool IsTranslucent(const Surface::Face& face) {
    return std::ranges::any_of(face.colors, [](Vec4 color) { return color.w < 0.995f; });
}

void AddCasters(const std::vector<Meshed>& meshed, std::vector<TriangleTree::Triangle>& casters) {
    for (const auto& [piece, surface] : meshed) {
        if (!piece->style.casts || piece->style.catchesShadows) continue;
        // A paint without a fill leaves holes, so such a piece is not handed on as solid even if
        // its shape is.
        const bool hasHoles =
            std::ranges::any_of(piece->paints, [](const Paint& paint) { return !paint.fill; });
        for (const Surface::Face& face : surface.faces) {
            const auto at = [&](int corner) { return surface.points[face.points[corner]].position; };
            if (!IsTranslucent(face))
                casters.push_back(
                    {at(0), at(1) - at(0), at(2) - at(0), piece->shape->IsSolid() && !hasHoles});
        }
    }
}

/// Turns the light that a shadow catcher lacks into the opacity of a dark film, which fades out at its edges.
void CatchShadows(const Piece& piece, Surface& surface, std::vector<Vec2>& light) {
    const Bounds area = piece.shape->Extent();
    const int facing = ThinnestAxis(area);
    // Shares are measured in the piece's own space, where the catcher's flat sides line up with
    // the axes.
    const Mat4 toPiece = InverseAffine(piece.pose);
    for (Surface::Face& face : surface.faces) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 local =
                TransformPoint(toPiece, surface.points[face.points[i]].position) - area.Center();
            // The inset is 1 at the centre and 0 at the border. A point 0.45 of the width from the
            // centre has an inset of 0.1, which the fade below turns into about 0.35.
            const Vec2 inset =
                1.0f - glm::abs(AcrossAxis(local, facing) / AcrossAxis(area.Size(), facing)) * 2.0f;
            const Vec2 lack = 1.0f - light[face.points[i]];
            const float fade = glm::smoothstep(0.0f, 0.25f, inset.x) * glm::smoothstep(0.0f, 0.25f, inset.y);
            // A point that gets neither kind of light reaches an opacity of 0.5 + 0.22 = 0.72
            // before the fade.
            face.colors[i] = Vec4(shadowColor, (lack.x * 0.5f + lack.y * 0.22f) * fade);
        }
    }
    std::erase_if(surface.faces, [](const Surface::Face& face) {
        return std::ranges::all_of(face.colors, [](Vec4 color) { return color.w < 0.01f; });
    });
    // The missing light is now held in the opacity. Left in place, it would darken the film a
    // second time.
    std::ranges::fill(light, Vec2(1));
}

/// Pictures read the right way round when they are seen from outside.
Vec2 TextureCoordinates(const Piece& piece, Vec3 corner, Vec3 middle) {
    // A map area is given in the model's space, so that several pieces can share one picture.
    // Without one, the picture covers the extent of the piece's own shape.
    const Mat4 toMap = piece.style.mapArea ? Mat4(1) : InverseAffine(piece.pose);
    corner = TransformPoint(toMap, corner);
    middle = TransformPoint(toMap, middle);
    const Bounds area = piece.style.mapArea.value_or(piece.shape->Extent());
    // Shares run from 0 at the largest coordinate to 1 at the smallest, so the picture's left edge
    // is at +x and its top edge at the highest y. The floor of 1e-9 avoids a division by zero on
    // flat shapes.
    const Vec3 share = (area.max - corner) / glm::max(area.Size(), 1e-9f);
    switch (piece.style.map) {
        case TextureMap::Front: return {share.x, share.y};
        case TextureMap::Top: return {share.x, 1 - share.z};
        case TextureMap::Halves:
            // The front takes the left half of the picture and the back the right half, mirrored:
            // a share of 0.2 becomes 0.1 in front and 0.9 behind. The triangle's middle decides,
            // so its corners never end up in different halves.
            return {middle.z >= area.Center().z ? share.x / 2 : 1 - share.x / 2, share.y};
        case TextureMap::Wrap: break;
    }
    const auto turn = [](Vec3 point) { return 0.5f - std::atan2(point.x, point.z) / fullTurn; };
    // The seam runs down the back, where the turn jumps between 0 and 1. A corner at 0.01 in a
    // triangle whose middle is at 0.98 is moved to 1.01, or else the whole picture would be
    // squeezed into that triangle.
    return {turn(corner) + std::round(turn(middle) - turn(corner)), share.y};
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255));
}

/// Gathers lit surfaces into one mesh, sharing vertices wherever faces agree on them.
class MeshBuilder {
public:
    explicit MeshBuilder(const Model& model) : skinner(model) {
        mesh.bones = model.skeleton.Bones();
        mesh.borrowsSkeleton = model.wearer != nullptr;
    }

    void Add(const Piece& piece, const Surface& surface, const std::vector<Vec2>& light) {
        const Style& style = piece.style;
        const bool isMapped = !style.texture.empty() || !style.slot.empty();
        std::vector<std::vector<std::uint32_t>> verticesAt(surface.points.size());
        for (const Surface::Face& face : surface.faces) {
            // Faces that refuse the picture, such as a mouth's pocket, go to the run without slot
            // and texture and keep their plain colour.
            auto& indices =
                face.finish.takesPicture ? runs[{IsTranslucent(face), style.slot, style.texture}] : runs[{}];
            for (int i = 0; i < 3; ++i) {
                const int point = face.points[i];
                MeshVertex vertex =
                    MakeVertex(surface.points[point], face.colors[i], face.finish, light[point]);
                if (isMapped)
                    vertex.uv = TextureCoordinates(piece, vertex.position, surface.Middle(face).position);
                indices.push_back(Share(piece, vertex, verticesAt[point]));
            }
        }
    }

    // Call this once, after the last Add, as it moves the mesh and its triangles out of the
    // builder.
    MeshData Build() {
        // The key starts with the transparency and false sorts before true, so the opaque runs
        // come first, as MeshData promises. The sorted keys also keep the order of the submeshes
        // the same from bake to bake.
        for (const auto& [key, indices] : runs) {
            const auto& [translucent, slot, texture] = key;
            mesh.subMeshes.push_back({slot, texture, translucent,
                                      static_cast<std::uint32_t>(triangles.indices.size()),
                                      static_cast<std::uint32_t>(indices.size())});
            triangles.indices.insert(triangles.indices.end(), indices.begin(), indices.end());
        }
        // Without vertices nothing would be included, so an empty mesh starts from ordinary
        // bounds.
        Bounds bounds = triangles.vertices.empty() ? Bounds() : NoBounds();
        for (const MeshVertex& vertex : triangles.vertices) bounds.Include(vertex.position);
        mesh.boundsMin = bounds.min;
        mesh.boundsMax = bounds.max;
        mesh.SetTriangles(std::move(triangles));
        return std::move(mesh);
    }

private:
    static MeshVertex MakeVertex(const Surface::Point& point, Vec4 color, const Finish& finish, Vec2 light) {
        MeshVertex vertex;
        vertex.position = point.position;
        vertex.normal = point.normal;
        vertex.color = {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
        vertex.openness = ToByte(light.x);
        vertex.sunlight = ToByte(light.y);
        vertex.gloss = ToByte(finish.gloss);
        vertex.rim = ToByte(finish.rim);
        vertex.glow = ToByte(finish.glow);
        return vertex;
    }

    std::uint32_t Share(const Piece& piece, MeshVertex vertex, std::vector<std::uint32_t>& atSamePoint) {
        // Position, normal and light belong to the surface point, so they agree already; only what
        // a face can change is compared. Colours are compared as bytes, so differences lost in
        // rounding do not split a vertex.
        const auto looks = [](const MeshVertex& of) {
            return std::tie(of.color, of.uv, of.gloss, of.rim, of.glow);
        };
        for (const std::uint32_t index : atSamePoint)
            if (looks(triangles.vertices[index]) == looks(vertex)) return index;
        // Bones are bound once, when the vertex is new. This is why candidates must come from the
        // same piece and the same point.
        skinner.Bind(piece, vertex);
        atSamePoint.push_back(static_cast<std::uint32_t>(triangles.vertices.size()));
        triangles.vertices.push_back(vertex);
        return atSamePoint.back();
    }

    Skinner skinner;
    MeshData mesh;
    MeshTriangles triangles;
    std::map<std::tuple<bool, std::string, std::string>, std::vector<std::uint32_t>> runs;
};

}  // namespace

MeshData BakeModel(const Model& model) {
    std::vector<Piece> seen = model.pieces;
    // A wide shadow catcher would inflate the size that sets the detail and leave the model itself
    // coarse. It counts only when there is nothing else.
    std::erase_if(seen, [](const Piece& piece) { return piece.style.catchesShadows; });
    const Bounds extent = ExtentOf(seen.empty() ? model.pieces : seen);
    std::vector<Meshed> meshed = MeshAll(model.pieces, {LongestSide(extent), 1});

    std::vector<TriangleTree::Triangle> casters;
    // Casters are gathered before the trim, so clothes cast their shadows with their full surface.
    AddCasters(meshed, casters);
    if (model.wearer) TrimToWearer(meshed, *model.wearer);
    AddCasters(MeshAll(model.occluders, {LongestSide(ExtentOf(model.occluders)), occluderDetail}), casters);
    const LightBaker lightBaker(std::move(casters), model.light, extent);

    MeshBuilder builder(model);
    for (auto& [piece, surface] : meshed) {
        // Full glow hides baked light, so the work can be saved. Paints may bring other finishes,
        // so a painted piece is lit all the same.
        const bool isUnlit = piece->style.finish.glow >= 1 && piece->paints.empty();
        const bool needsLight = piece->style.catchesShadows || (piece->style.shaded && !isUnlit);
        std::vector<Vec2> light =
            needsLight ? lightBaker.Light(surface) : std::vector(surface.points.size(), Vec2(1));
        if (piece->style.catchesShadows) CatchShadows(*piece, surface, light);
        builder.Add(*piece, surface, light);
    }
    return builder.Build();
}

}  // namespace engine::modeling
