#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class Texture;
struct Bitmap;

/// A picture drawn in SVG, `Name.svg` at the address `folder/Name`. It is rasterised when first drawn,
/// into an atlas that it shares with other sprites.
///
/// The root element gives the size in logical pixels and may add `data-border="left bottom right top"`
/// (or one number for all four) for nine-slicing, and `data-density="2"` for more texels to the pixel.
/// Fills, strokes and gradient stops may name palette colours.
class Sprite {
public:
    static constexpr std::string_view kind = "svg";

    /// The margins that keep their size when the sprite is stretched, in its own pixels.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    /// Where the pixels are: the texture coordinates of the bottom left and top right corners.
    struct Region {
        const Texture* texture = nullptr;
        Vec2 bottomLeft{0, 1};
        Vec2 topRight{1, 0};
    };

    static Sprite Load(const std::string& address);
    /// `file` is for error messages.
    Sprite(std::string_view svgText, std::string file);

    Vec2 Size() const { return size; }
    const Border& Borders() const { return border; }
    bool HasBorder() const { return border.left + border.bottom + border.right + border.top > 0; }

    const Region& AtlasRegion() const;
    /// The picture as a repeating texture of its own, for meshes and lines.
    const Texture& WholeTexture() const;

private:
    Bitmap Rasterize() const;

    std::string svg;
    Vec2 size{0};
    Border border;
    float density = 1;
    mutable Region region;
    mutable std::shared_ptr<Texture> wholeTexture;
};

}  // namespace engine
