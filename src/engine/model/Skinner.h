#pragma once

#include <vector>

#include "engine/model/Model.h"

namespace engine::modeling {

/// Decides which bones each vertex follows: its shape's bone, a chain of bones by where it lies along them,
/// or, in a blend and on clothes, the bones of the nearest shapes.
class Skinner {
public:
    explicit Skinner(const Model& skinned) : model(skinned) {}

    /// Sets the bones and weights of a vertex of `piece`.
    void Bind(const Piece& piece, MeshVertex& vertex);

private:
    /// A point as one piece sees it.
    struct Query {
        Vec3 inModel;
        Vec3 inPiece;
        bool swapsSides = false;
        float share = 1;
    };

    void AddPiece(const Piece& piece, const Query& query);
    void AddBlend(const Blend& blend, const Query& query);
    void AddChain(const std::vector<std::string>& names, const Query& query);

    const Model& model;
    std::vector<float> weights;
};

}  // namespace engine::modeling
