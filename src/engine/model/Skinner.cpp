/*
 * Gives a vertex four bone indices and four byte weights that sum to 255. Bind clears the shared
 * `weights`, which has a slot per bone, and sends the vertex down with a share of 1. AddPiece and
 * AddBlend call each other to divide that share among nested pieces, until AddChain, or the pulls
 * of a mouth, add it to the slots. Bind then keeps the four heaviest.
 */
#include "engine/model/Skinner.h"

#include <numeric>
#include <utility>

#include "engine/model/Blend.h"
#include "engine/model/Mouth.h"

namespace engine::modeling {
namespace {

/// The part of the body that a point of its clothes covers. The nearest part would not do: a shirt's flank
/// would follow the arm that hangs beside it.
Vec3 Beneath(const MeshVertex& vertex, const Blend& wearer) {
    // On a wearer whose longest side is 2, the point moves 0.06 inwards, against the normal.
    constexpr float depthPerBodySize = 0.03f;
    return vertex.position - vertex.normal * (LongestSide(wearer.Extent()) * depthPerBodySize);
}

}  // namespace

void Skinner::Bind(const Piece& piece, MeshVertex& vertex) {
    weights.assign(model.skeleton.Bones().size(), 0);
    if (weights.empty()) return;
    if (model.wearer && piece.style.bones.empty()) {
        const Vec3 beneath = Beneath(vertex, *model.wearer);
        // The wearer's blend is taken to be in the model's space, so one point serves as both
        // `inModel` and `inPiece`.
        AddBlend(*model.wearer, {beneath, beneath});
    } else {
        AddPiece(piece, {vertex.position, TransformPoint(InverseAffine(piece.pose), vertex.position)});
    }

    std::array<float, 4> heaviest{};
    // Taking a weight zeroes its slot, so the next turn finds the runner-up.
    for (std::size_t i = 0; i < heaviest.size(); ++i) {
        const auto found = std::ranges::max_element(weights);
        vertex.bones[i] = static_cast<std::uint8_t>(found - weights.begin());
        heaviest[i] = std::exchange(*found, 0);
    }
    const float total = std::accumulate(heaviest.begin(), heaviest.end(), 0.0f);
    // The first weight keeps whatever rounding leaves over, so the sum is exactly 255: shares of
    // 0.6, 0.2 and 0.2 become 153, 51 and 51.
    vertex.weights[0] = 255;
    for (std::size_t i = 1; i < heaviest.size(); ++i) {
        vertex.weights[i] = static_cast<std::uint8_t>(RoundToInt(heaviest[i] / total * 255));
        vertex.weights[0] -= vertex.weights[i];
    }
}

void Skinner::AddPiece(const Piece& piece, const Query& query) {
    Query own = query;
    // A mirrored piece inside a mirrored one is the right way round again.
    own.swapsSides = query.swapsSides != piece.swapsSides;
    if (piece.mouth) {
        for (const auto& [name, weight] : piece.mouth->PullsAt(query.inPiece)) {
            const int bone = model.skeleton.Find(name);
            if (bone < 0) continue;
            // Pulls are fractions of the incoming share, so their order does not matter: a pull of
            // 0.4 on a share of 0.5 moves 0.2 to the bone and leaves 0.3 for the piece.
            weights[bone] += query.share * weight;
            own.share -= query.share * weight;
        }
    }
    if (piece.blend)
        AddBlend(*piece.blend, own);
    else
        AddChain(piece.style.bones, own);
}

void Skinner::AddBlend(const Blend& blend, const Query& query) {
    std::vector<float> shares;
    for (const Blend::Member& member : blend.Members())
        shares.push_back(member.piece.cuts ? 1e30f : member.Distance(query.inPiece));
    const float nearest = std::ranges::min(shares);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const Blend::Member& member = blend.Members()[i];
        // Falls from 1 at the nearest member to 0 at the reach. With a reach of 0.1, distances of
        // 0 and 0.05 give 1 and 0.5, squared 1 and 0.25, so shares of 0.8 and 0.2.
        const float closeness =
            1 - (shares[i] - nearest) / (member.piece.flex.value_or(member.smoothness * 2) + 1e-9f);
        shares[i] = closeness > 0 ? closeness * closeness : 0;
    }
    const float total = std::accumulate(shares.begin(), shares.end(), 0.0f);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const Blend::Member& member = blend.Members()[i];
        if (shares[i] == 0) continue;
        AddPiece(member.piece, {query.inModel, TransformPoint(member.toLocal, query.inPiece),
                                query.swapsSides, query.share * shares[i] / total});
    }
}

void Skinner::AddChain(const std::vector<std::string>& names, const Query& query) {
    std::vector<int> chain;
    for (const std::string& name : names) {
        // A name with no mirrored bone falls back to the bone itself.
        const int mirrored = query.swapsSides ? model.skeleton.Find(MirroredName(name)) : -1;
        chain.push_back(mirrored >= 0 ? mirrored : model.skeleton.Find(name));
    }
    if (chain.empty()) chain.push_back(0);

    // What is still to be handed out. Each joint leaves a part with the bone before it and passes
    // on the rest, so the chain receives the whole share.
    float beyond = query.share;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const Vec3 previous = model.skeleton.PositionOf(chain[i - 1]);
        const Vec3 joint = model.skeleton.PositionOf(chain[i]);
        const Vec3 next = model.skeleton.PositionOf(chain[std::min(i + 1, chain.size() - 1)]);
        // The hand-over spans half a bone's length to either side of the joint and is even at the
        // joint itself.
        const float width = glm::distance(previous, joint) * 0.5f + 1e-9f;
        const float past =
            glm::smoothstep(-width, width, glm::dot(query.inModel - joint, Normalized(next - previous)));
        weights[chain[i - 1]] += beyond * (1 - past);
        beyond *= past;
    }
    weights[chain.back()] += beyond;
}

}  // namespace engine::modeling
