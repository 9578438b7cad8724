#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Piece.h"
#include "engine/model/Skeleton.h"

namespace engine::modeling {

/// How light is baked into a model.
struct LightSettings {
    Vec3 direction = keyLightDirection;
    std::optional<float> reach;  ///< How far away things still darken each other.
    float occlusion = 1;
    float shadows = 1;
    std::optional<float> ground;  ///< The height of an unseen floor.
    std::optional<float> back;    ///< The z of an unseen wall behind the model.
};

/// A model as content describes it, read and checked but not yet meshed. Everything is in game units.
struct Model {
    std::vector<Piece> pieces;
    std::vector<Piece> occluders;  ///< They shade the model and are not drawn.
    Skeleton skeleton;
    /// The body of the model whose skeleton this one borrows, if it does; it tells clothes how to bend.
    std::shared_ptr<const Blend> wearer;
    LightSettings light;
    /// Changes with anything that the model was read from.
    std::uint64_t fingerprint = 0;

    /// Throws a ContentError for a mistake.
    static Model Read(const Node& definition);
};

}  // namespace engine::modeling
