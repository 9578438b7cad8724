/*
 * Reads a model's description into pieces, occluders, skeleton and light, and checks it on the
 * way. When the model borrows a skeleton, Read first fetches the wearer, whose scale, bones and
 * body then serve the borrower. One reader and one scope go through all the steps, so the scope's
 * unit and skeleton must be set before the read that relies on them. Scaled then multiplies what
 * was read by the unit.
 */
#include "engine/model/Model.h"

#include "engine/model/Blend.h"
#include "engine/model/PieceReader.h"

namespace engine::modeling {
namespace {

LightSettings ReadLight(const Node& definition, float scale) {
    const Node& node = definition["light"];
    node.AllowKeys({"direction", "reach", "occlusion", "shadows"});
    // A missing length stays empty instead of becoming zero, so the baker can tell "no floor" from
    // a floor at height 0.
    const auto length = [scale](const Node& value) {
        return value ? std::optional(value.AsFloat() * scale) : std::nullopt;
    };
    return {DirectionOr(node["direction"].AsVec3(keyLightDirection), keyLightDirection),
            length(node["reach"]),
            node["occlusion"].AsFloat(1),
            node["shadows"].AsFloat(1),
            length(definition["ground"]),
            length(definition["back"])};
}

/// Occluders may be written as a plain list of addresses.
Node AsShapes(const Node& occluders) {
    if (occluders.IsMap()) return occluders;
    std::vector<Node::Entry> entries;
    // The list [a, b] becomes the map {"0": {use: a}, "1": {use: b}}; items that are maps already
    // are kept as they are.
    for (const Node& item : occluders.Items())
        entries.push_back(
            {std::to_string(entries.size()), item.IsMap() ? item : item.WithEntries({{"use", item}})});
    return occluders.WithEntries(std::move(entries));
}

std::vector<Piece> Scaled(std::vector<Piece> pieces, float scale) {
    Place(pieces, PoseMatrix(Vec3(0), Quat(1, 0, 0, 0), Vec3(scale)));
    return pieces;
}

/// Eyes and other loose parts would only drag at clothes, so a body is its blends alone if it has any.
std::shared_ptr<const Blend> BodyOf(std::vector<Piece> pieces) {
    const auto isLoose = [](const Piece& piece) { return !piece.blend; };
    // A body made of loose parts alone keeps them all, as it would otherwise end up empty.
    if (!std::ranges::all_of(pieces, isLoose)) std::erase_if(pieces, isLoose);
    return std::make_shared<Blend>(std::move(pieces), 0);
}

}  // namespace

Model Model::Read(const Node& definition) {
    Model model;
    PieceReader reader;
    PieceReader::Scope scope;
    scope.skeleton = &model.skeleton;
    if (definition["skeleton"]) {
        if (definition["bones"]) definition.Fail("a model has either bones or another's skeleton");
        const Node wearer = reader.Fetch(definition["skeleton"]);
        scope.unit = wearer["scale"].AsFloat(1);
        model.skeleton = Skeleton(wearer.Required("bones"), scope.unit);
        model.wearer = BodyOf(Scaled(reader.ReadModel(wearer, scope), scope.unit));
    }
    // Clothes without a scale of their own take over the wearer's, which is still in the scope
    // here.
    scope.unit = definition["scale"].AsFloat(scope.unit);
    if (scope.unit <= 0) definition.Fail("a model's scale must be above zero");
    if (definition["bones"]) model.skeleton = Skeleton(definition["bones"], scope.unit);

    model.pieces = Scaled(reader.ReadModel(definition, scope), scope.unit);
    if (model.pieces.empty()) definition.Fail("a model needs at least one shape");
    for (const Piece& piece : model.pieces)
        if (piece.cuts) piece.source.Fail("only a shape inside a blend can cut");

    // Occluders are read without a skeleton, so this must come after the model's own pieces.
    scope.skeleton = nullptr;
    model.occluders = Scaled(reader.ReadGroup(AsShapes(definition["occluders"]), scope), scope.unit);
    model.light = ReadLight(definition, scope.unit);
    model.fingerprint = definition.Hash() ^ reader.Fingerprint();
    return model;
}

}  // namespace engine::modeling
