#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Paint.h"
#include "engine/model/Shape.h"

namespace engine::modeling {

class Blend;
class Mouth;

/// How a picture is laid over a shape.
enum class TextureMap { Front, Top, Wrap, Halves };

/// What a shape takes from the groups around it unless it says otherwise.
struct Style {
    std::shared_ptr<const Fill> fill = std::make_shared<Fill>();
    Finish finish;
    bool catchesShadows = false;  ///< Invisible but for the shadows that fall on it.
    bool casts = true;
    bool shaded = true;
    float detail = 1;
    std::vector<std::string> bones;  ///< One bone, or a chain that the shape bends along.
    std::string slot;
    std::string texture;
    TextureMap map = TextureMap::Front;
    std::optional<Bounds> mapArea;  ///< In the model's space; without it, the shape's extent in its own.
};

/// A bending or other distortion, in the space of the shape or group on which it was written.
struct Warp {
    Mat4 frame{1};
    std::function<Vec3(Vec3)> mapping;
};

/// One placed shape with everything that groups, repeats and mirrors have done to it.
struct Piece {
    Node source;
    std::shared_ptr<const Shape> shape;
    std::shared_ptr<const Blend> blend;  ///< The shape again, if it is a blend.
    Mat4 pose{1};
    bool swapsSides = false;  ///< A mirror image, which follows the bones of the other side.
    Style style;
    std::vector<Paint> paints;
    std::shared_ptr<const Mouth> mouth;
    std::vector<Warp> warps;
    bool isOneOfAKind = false;  ///< A group's paint or warp makes it differ from other copies of its shape.

    // As a member of a blend:
    bool cuts = false;
    std::optional<float> smoothness;
    float colorSoftness = 0;
    std::optional<float> flex;  ///< Over what distance it hands the skin on to its neighbours' bones.

    /// Painted and warped, still in its own space. `detail` is in the units of the space that it is placed
    /// in.
    Surface Mesh(Detail detail) const;
};

Bounds ExtentOf(const std::vector<Piece>& pieces);

}  // namespace engine::modeling
