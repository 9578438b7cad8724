/*
 * Reads a model's definition tree into a flat list of pieces. ReadPlaced is the recursive step: it
 * checks the keys, reads the body through ReadVariants and ReadOne, and copies the result to each
 * pose and mirror. Style flows down in the Scope, while paints, warps and poses are added on the
 * way back up, inner nodes first. A piece's pose leads from its own space to that of the node
 * being read. Fetch and ReadStyle also feed a running fingerprint.
 */
#include "engine/model/PieceReader.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/Expansion.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Hash.h"
#include "engine/model/Blend.h"
#include "engine/model/Mouth.h"
#include "engine/model/Placement.h"
#include "engine/model/ShapeReader.h"

namespace engine::modeling {
namespace {

// A model that uses itself would recurse without end. ReadUse adds one to the depth, so from 0
// twelve nested uses pass and the thirteenth fails, even in a chain without a loop.
constexpr int deepestUse = 12;

// A new key for placement, style or surface must be added here too, or CheckKeys refuses the nodes
// that have it.
const std::vector<std::string_view> commonKeys{
    "at",     "turn",    "scale",  "mirror", "row",  "grid",    "step", "stagger", "ring",   "around",
    "spread", "scatter", "within", "jitter", "seed", "on",      "lift", "color",   "colors", "material",
    "paint",  "detail",  "casts",  "shaded", "bone", "texture", "slot", "map",     "area",   "ridges",
    "lumps",  "taper",   "twist",  "curl",   "bend", "cut",     "melt", "soft",    "flex",   "mouth"};

const ShapeKind* KindOf(const Node& node) {
    const auto found =
        std::ranges::find_if(ShapeKinds(), [&](const ShapeKind& kind) { return node.Has(kind.name); });
    return found == ShapeKinds().end() ? nullptr : &*found;
}

void CheckKeys(const Node& node) {
    if (!node.IsMap()) node.Fail("expected a shape such as {ball: 0.5, color: pink}");
    std::vector<std::string_view> keys = commonKeys;
    if (const ShapeKind* kind = KindOf(node)) {
        keys.push_back(kind->name);
        keys.insert(keys.end(), kind->options.begin(), kind->options.end());
    } else if (node.Has("use")) {
        keys.insert(keys.end(), {"use", "with"});
    } else if (node.Has("shapes")) {
        keys.insert(keys.end(), {"shapes", "blend"});
    } else {
        std::string names;
        for (const ShapeKind& known : ShapeKinds()) names += fmt::format("{}, ", known.name);
        node.Fail(fmt::format("a shape needs one of {}shapes and use", names));
    }
    node.AllowKeys(keys);
}

Finish ReadFinish(const Node& node) {
    static constexpr std::array<std::string_view, 7> names{"matte", "cloth", "satin", "gloss",
                                                           "metal", "glow",  "shadow"};
    // These pair with `names` by position, so both lists must change together. `glow` and `shadow`
    // have the same numbers; ReadStyle tells them apart by name.
    static constexpr std::array<Finish, 7> finishes{
        {{}, {0, 1, 0}, {0.3f, 0.3f, 0}, {1, 0, 0}, {1, 0.8f, 0.1f}, {0, 0, 1}, {0, 0, 1}}};
    if (!node.IsMap()) return finishes[node.AsChoice(names)];
    node.AllowKeys({"gloss", "rim", "glow"});
    return {node["gloss"].AsFloat(0), node["rim"].AsFloat(0), node["glow"].AsFloat(0)};
}

// The skeleton must not be null; the callers test that first.
std::vector<std::string> ReadBones(const Node& names, const Skeleton* skeleton) {
    std::vector<std::string> bones;
    for (const Node& name : names.Items()) {
        if (skeleton->Find(name.AsString()) < 0)
            name.Fail(fmt::format("there is no bone '{}'", name.AsString()));
        bones.push_back(name.AsString());
    }
    return bones;
}

Surface::Field Dots(const Node& node, const Bounds& area) {
    const float spacing = node["dots"].AsFloat();
    if (spacing <= 0) node.Fail("dots must be some way apart");
    return [spacing, radius = node["size"].AsFloat(spacing * 0.2f),
            axis = ReadAxis(node["around"], ThinnestAxis(area))](const Surface::Point& point) {
        // Dots sit on the corners and the centres of a square grid. At spacing 0.5 with the
        // default radius of 0.1, the point (0.25, 0.25) becomes (0.5, 0.5), the centre of a cell,
        // and gives 0 - 0.1 = -0.1, inside a dot.
        const Vec2 place = AcrossAxis(point.position, axis) / spacing;
        const float toCorner = glm::distance(place, glm::round(place));
        return std::min(toCorner, glm::distance(place, glm::floor(place) + 0.5f)) * spacing - radius;
    };
}

// The centres are worked out once, on the painted pieces joined together. A sample then looks
// through all of them for the nearest, so its cost grows with the number of spots.
Surface::Field Spots(const Node& node, const std::vector<Piece>& painted) {
    const Blend whole(painted, 0);
    return [centers = SpreadOver(whole, node["spots"].AsInt(), whole.Extent()),
            radius = node.Required("size").AsFloat()](const Surface::Point& point) {
        float nearest = 1e30f;
        for (const Surface::Point& center : centers)
            nearest = std::min(nearest, glm::distance(center.position, point.position));
        return nearest - radius;
    };
}

/// What lies above one level and below another, with an edge that may wave round the axis.
Surface::Field Band(const Node& node) {
    return [axis = ReadAxis(node["along"], 1), low = node["above"].AsFloat(-1e9f),
            high = node["below"].AsFloat(1e9f),
            waves = node["waves"].AsVec2(Vec2(0))](const Surface::Point& point) {
        const Vec2 flat = AcrossAxis(point.position, axis);
        const float level = point.position[axis] + waves.y * std::cos(std::atan2(flat.x, flat.y) * waves.x);
        // Negative between the two levels: with 0.2 and 0.6, a level of 0.5 gives max(-0.3, -0.1)
        // = -0.1, and 0.7 gives 0.1. A limit that is left out lies 1e9 away.
        return std::max(low - level, level - high);
    };
}

void AddMouth(const Node& mouth, const PieceReader::Scope& scope, std::vector<Piece>& pieces) {
    if (pieces.size() != 1) mouth.Fail("only a shape or a blend can have a mouth");
    if (scope.skeleton) ReadBones(mouth["bones"], scope.skeleton);
    pieces.front().mouth = std::make_shared<Mouth>(mouth, *pieces.front().shape);
}

/// What the node says of its pieces' surface, over what they bring with them.
void ReadSurface(const Node& node, Piece& piece) {
    // Nested nodes come through here from the inside out. For `cut` and `soft` the outermost node
    // that writes the key wins; for `melt` and `flex` the innermost does.
    piece.cuts = node["cut"].AsBool(piece.cuts);
    piece.colorSoftness = node["soft"].AsFloat(piece.colorSoftness);
    if (node["melt"] && !piece.smoothness) piece.smoothness = node["melt"].AsFloat();
    if (node["flex"] && !piece.flex) piece.flex = node["flex"].AsFloat();
}

}  // namespace

Node PieceReader::Fetch(const Node& address, const Node& arguments) {
    const Content& content = Content::Current();
    Node definition =
        Inherit("model", content.Written("model", content.Resolve("model", address)), arguments);
    // The hash is taken after the arguments are merged in, so the same model with other arguments
    // counts as another definition.
    fingerprint = HashText(std::to_string(definition.Hash()), fingerprint);
    return definition;
}

std::vector<Piece> PieceReader::ReadModel(const Node& definition, const Scope& scope) {
    if (scope.depth > deepestUse) definition.Fail("this model uses itself");
    // These keys belong to the model as a whole. `scale` is also a common key of shapes, but a
    // used model's scale is applied by ReadUse.
    return ReadPlaced(
        definition.Without({"scale", "bones", "skeleton", "light", "ground", "back", "occluders"}), scope,
        {});
}

std::vector<Piece> PieceReader::ReadGroup(const Node& shapes, const Scope& scope) {
    std::vector<Piece> pieces;
    Siblings siblings;
    for (const Node::Entry& written : shapes.Entries()) {
        for (const auto& [name, node] : ExpandRepeats(written)) {
            // The shape is read before its own name is entered, so `on` reaches earlier shapes
            // alone. If a name recurs, `on` means the latest, while `pieces` keeps them all.
            siblings[name] = ReadPlaced(node, scope, siblings);
            pieces.insert(pieces.end(), siblings[name].begin(), siblings[name].end());
        }
    }
    return pieces;
}

std::vector<Piece> PieceReader::ReadPlaced(const Node& node, const Scope& scope, const Siblings& siblings) {
    CheckKeys(node);
    const std::optional<Blend> base = ReadBase(node, siblings);
    const std::vector<std::vector<Piece>> variants = ReadVariants(node, scope);

    std::vector<Piece> pieces;
    const std::vector<Mat4> poses = ReadPlacements(node, base ? &*base : nullptr);
    for (const Vec3& mirror : ReadMirrors(node)) {
        for (std::size_t i = 0; i < poses.size(); ++i) {
            // Variants take turns along the poses: two colours over three poses give first,
            // second, first. The count restarts for each mirror, so a mirrored copy has its
            // original's colour.
            std::vector<Piece> copy = variants[i % variants.size()];
            Place(copy, PoseMatrix(Vec3(0), Quat(1, 0, 0, 0), mirror) * poses[i]);
            for (Piece& piece : copy) {
                // This toggles, because a mirror image of a mirror image is back on its own side.
                if (mirror.x < 0) piece.swapsSides = !piece.swapsSides;
                pieces.push_back(std::move(piece));
            }
        }
    }
    return pieces;
}

std::optional<Blend> PieceReader::ReadBase(const Node& node, const Siblings& siblings) {
    const Node& on = node["on"];
    if (!on) return std::nullopt;
    const auto found = siblings.find(on.AsString());
    if (found == siblings.end())
        on.Fail(fmt::format("no shape '{}' comes before this one in its group", on.AsString()));
    return std::optional<Blend>(std::in_place, found->second, 0);
}

std::vector<std::vector<Piece>> PieceReader::ReadVariants(const Node& node, const Scope& scope) {
    Scope inner = scope;
    inner.style = ReadStyle(node, scope);
    std::vector<std::vector<Piece>> variants;
    // The body is read again for each colour, because the fill passes down through the scope to
    // shapes that name none. A `colors` list overrides `color`.
    for (const Node& color : node["colors"].Items()) {
        inner.style.fill = std::make_shared<Fill>(color);
        variants.push_back(ReadOne(node, inner));
    }
    if (variants.empty()) variants.push_back(ReadOne(node, inner));
    return variants;
}

std::vector<Piece> PieceReader::ReadOne(const Node& node, const Scope& scope) {
    std::vector<Piece> pieces = ReadBody(node, scope);
    if (const Node& mouth = node["mouth"]) AddMouth(mouth, scope, pieces);
    Finish(node, scope, pieces);
    return pieces;
}

std::vector<Piece> PieceReader::ReadBody(const Node& node, const Scope& scope) {
    std::vector<Piece> pieces;
    if (const ShapeKind* kind = KindOf(node)) {
        Piece& piece = pieces.emplace_back();
        piece.source = node;
        piece.shape = kind->read(node[kind->name], node);
        piece.style = scope.style;
    } else if (node.Has("use")) {
        pieces = ReadUse(node, scope);
    } else if (node.Has("blend")) {
        pieces.push_back(ReadBlend(node, scope));
    } else {
        pieces = ReadGroup(node["shapes"], scope);
    }
    return pieces;
}

void PieceReader::Finish(const Node& node, const Scope& scope, std::vector<Piece>& pieces) {
    std::vector<Paint> paints;
    for (const Node& paint : node["paint"].Items()) paints.push_back(ReadPaint(paint, pieces, scope));
    const auto warps = ReadWarps(node, ExtentOf(pieces));
    for (Piece& piece : pieces) {
        // The pose leads from the piece to this node's space, so its inverse is the frame of
        // whatever is written here. It stays right when outer groups call Place, which changes the
        // pose but not the piece's own space.
        const Mat4 frame = InverseAffine(piece.pose);
        for (Paint paint : paints) {
            paint.frame = frame;
            piece.paints.push_back(std::move(paint));
        }
        for (const auto& mapping : warps) piece.warps.push_back({frame, mapping});
        if (pieces.size() > 1 && (!paints.empty() || !warps.empty())) piece.isOneOfAKind = true;
        ReadSurface(node, piece);
    }
}

std::vector<Piece> PieceReader::ReadUse(const Node& node, Scope scope) {
    const Node used = Fetch(node["use"], node["with"]);
    // With a unit of 2 here and a scale of 0.5 in the used model, growth is 0.25 and the inner
    // unit 0.5: a 4 written there is 2 game units, or 1 here. Without a scale, growth is 1.
    const float growth = used["scale"].AsFloat(scope.unit) / scope.unit;
    scope.unit *= growth;
    ++scope.depth;
    // With a null skeleton ReadStyle skips `bone`, so the parts of such a model keep the bones
    // they inherit from here.
    if (used.Has("bones") || (used.Has("skeleton") && scope.skeleton && scope.skeleton->Bones().empty()))
        scope.skeleton = nullptr;
    // What is written beside `use` wins over the used model's own defaults.
    std::vector<Node::Entry> entries;
    // In ReadStyle a colour or material at the top of the used model would replace the inherited
    // one, so it is dropped. Those on shapes deeper inside stay.
    for (const Node::Entry& entry : used.Entries()) {
        const bool isReplaced = (entry.key == "color" && (node.Has("color") || node.Has("colors"))) ||
                                (entry.key == "material" && node.Has("material"));
        if (!isReplaced) entries.push_back(entry);
    }
    std::vector<Piece> pieces = ReadModel(used.WithEntries(std::move(entries)), scope);
    Place(pieces, PoseMatrix(Vec3(0), Quat(1, 0, 0, 0), Vec3(growth)));
    return pieces;
}

Piece PieceReader::ReadBlend(const Node& node, const Scope& scope) {
    std::vector<Piece> members = ReadGroup(node["shapes"], scope);
    if (members.empty() || members.front().cuts) node.Fail("a blend must begin with a shape that is not cut");
    for (const Piece& member : members) {
        if (!member.warps.empty())
            member.source.Fail("only a whole blend can be bent or tapered, not a shape inside it");
        if (!member.shape->IsSolid() && !member.cuts) member.source.Fail("a shape in a blend needs a depth");
    }
    Piece piece;
    piece.source = node;
    piece.style = scope.style;
    piece.shape = piece.blend = std::make_shared<Blend>(std::move(members), node["blend"].AsFloat());
    // The members' paints go in first, so the blend's own paint, which Finish appends, lies over
    // them.
    piece.paints = Blend::MemberPaints(piece.blend, scope.style);
    return piece;
}

Paint PieceReader::ReadPaint(const Node& node, const std::vector<Piece>& painted, const Scope& scope) {
    Paint paint;
    paint.area = ExtentOf(painted);
    if (!node["hole"].AsBool(false)) paint.fill = std::make_shared<Fill>(node.Required("color"));
    if (node["material"]) paint.finish = ReadFinish(node["material"]);
    paint.softness = node["soft"].AsFloat(0);
    // What is left describes the region and may be read as an ordinary shape. The area must be set
    // by now, because ReadRegion measures with it.
    ReadRegion(node.Without({"color", "material", "soft", "hole"}), painted, scope, paint);
    return paint;
}

void PieceReader::ReadRegion(const Node& node, const std::vector<Piece>& painted, const Scope& scope,
                             Paint& paint) {
    paint.regionSize = LongestSide(paint.area);
    if (node.Has("dots") || node.Has("spots")) {
        node.AllowKeys({"dots", "spots", "size", "around"});
        paint.region = node.Has("dots") ? Dots(node, paint.area) : Spots(node, painted);
        // This is the diameter of a dot and repeats the default radius in Dots: spacing 0.5 gives
        // 0.2. Coverage takes its cutting tolerance from it, so the two must agree.
        paint.regionSize = 2 * node["size"].AsFloat(node["dots"].AsFloat(0) * 0.2f);
    } else if (node.Has("above") || node.Has("below")) {
        node.AllowKeys({"above", "below", "along", "waves"});
        paint.region = Band(node);
    } else {
        // The painted pieces go in as a sibling named `surface`, so that the stencil can be placed
        // `on` them.
        const std::vector<Piece> stencil = ReadPlaced(node, scope, {{"surface", painted}});
        if (stencil.empty()) node.Fail("this paint has no shape");
        paint.regionSize = LongestSide(stencil.front().shape->Extent()) * ScaleOf(stencil.front().pose);
        paint.region = [shape = std::make_shared<Blend>(stencil, 0)](const Surface::Point& point) {
            return shape->Distance(point.position);
        };
    }
}

Style PieceReader::ReadStyle(const Node& node, const Scope& scope) {
    Style style = scope.style;
    if (node["color"]) style.fill = std::make_shared<Fill>(node["color"]);
    if (const Node& material = node["material"]) {
        style.finish = ReadFinish(material);
        style.catchesShadows = material.IsScalar() && material.AsString() == "shadow";
    }
    style.casts = node["casts"].AsBool(style.casts);
    style.shaded = node["shaded"].AsBool(style.shaded);
    // Detail multiplies down the tree: 2 on a group and 0.5 inside it make 1.
    style.detail *= node["detail"].AsFloat(1);
    if (style.detail <= 0) node.Fail("detail must be above zero");
    style.slot = node["slot"].AsString(style.slot);
    if (node["texture"]) {
        style.texture = Content::Current().Resolve("svg", node["texture"]);
        fingerprint = HashText(style.texture, fingerprint);
    }
    if (node["map"]) style.map = static_cast<TextureMap>(node["map"].AsChoice(EnumNames<TextureMap>()));
    if (const Node& area = node["area"]) {
        if (area.Items().size() != 2) area.Fail("expected the lowest and the highest corner");
        // The corners are written in this model's numbers, and the unit turns them into game
        // units.
        style.mapArea = {area.Items()[0].AsVec3() * scope.unit, area.Items()[1].AsVec3() * scope.unit};
    }
    if (node["bone"] && scope.skeleton) style.bones = ReadBones(node["bone"], scope.skeleton);
    return style;
}

void Place(std::vector<Piece>& pieces, const Mat4& pose) {
    // The new pose goes on the left, because the piece's earlier pose must act first.
    for (Piece& piece : pieces) piece.pose = pose * piece.pose;
}

}  // namespace engine::modeling
