#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Piece.h"
#include "engine/model/Skeleton.h"

namespace engine::modeling {

class Blend;

/// Turns the shapes, groups and repeats of a model's definition into a flat list of placed pieces.
class PieceReader {
public:
    /// What a shape takes from where it is written.
    struct Scope {
        Style style;
        /// The size of one of the numbers that are written here, in game units.
        float unit = 1;
        /// Null inside a model whose bones do not carry over into the one being read.
        const Skeleton* skeleton = nullptr;
        int depth = 0;
    };

    /// The pieces of a whole model, in the units that it is written in.
    std::vector<Piece> ReadModel(const Node& definition, const Scope& scope);
    std::vector<Piece> ReadGroup(const Node& shapes, const Scope& scope);

    /// The definition of another model; it becomes part of the fingerprint.
    Node Fetch(const Node& address, const Node& arguments = {});
    std::uint64_t Fingerprint() const { return fingerprint; }

private:
    using Siblings = std::map<std::string, std::vector<Piece>, std::less<>>;

    std::vector<Piece> ReadPlaced(const Node& node, const Scope& scope, const Siblings& siblings);
    /// The earlier shape of the group that the node is placed `on`, if it names one.
    static std::optional<Blend> ReadBase(const Node& node, const Siblings& siblings);
    /// One set of the node's pieces for each of its `colors`, or a single set in its own colour.
    std::vector<std::vector<Piece>> ReadVariants(const Node& node, const Scope& scope);
    std::vector<Piece> ReadOne(const Node& node, const Scope& scope);
    /// A shape, a use of another model, a blend or a group, before the node's paint, warps and surface.
    std::vector<Piece> ReadBody(const Node& node, const Scope& scope);
    /// Lays the node's paint, warps and surface over the pieces of its body.
    void Finish(const Node& node, const Scope& scope, std::vector<Piece>& pieces);
    std::vector<Piece> ReadUse(const Node& node, Scope scope);
    Piece ReadBlend(const Node& node, const Scope& scope);
    Paint ReadPaint(const Node& node, const std::vector<Piece>& painted, const Scope& scope);
    void ReadRegion(const Node& node, const std::vector<Piece>& painted, const Scope& scope, Paint& paint);
    Style ReadStyle(const Node& node, const Scope& scope);

    std::uint64_t fingerprint = 0;
};

/// Moves pieces from their group's space into the one around it.
void Place(std::vector<Piece>& pieces, const Mat4& pose);

}  // namespace engine::modeling
