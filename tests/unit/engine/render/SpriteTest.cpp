/*
 * Checks sprites at three stages: reading the SVG text, packing pictures into shared textures, and
 * building the quads for partial fills. Atlas contents are read back from the patches that a
 * texture keeps, and fills are measured by summing areas, so neither needs anything drawn. Both
 * helpers also reveal overlap: doubled patches give two values, and doubled quads give too much
 * area.
 */
#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

#include "engine/render/SpriteShape.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using SpriteTest = WorldTest;

float AreaOf(const std::vector<FlatVertex>& quads) {
    float area = 0;
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        const Vec3 diagonal = quads[first + 2].position - quads[first].position;
        // Half the cross product of the diagonals is the area of a flat convex quad. It also holds
        // when two neighbouring corners coincide, as in a triangle.
        area += glm::length(glm::cross(diagonal, quads[first + 3].position - quads[first + 1].position)) / 2;
    }
    return area;
}

/// Of every patch that covers the texel.
std::vector<int> RedsAt(const Texture& texture, glm::ivec2 texel) {
    std::vector<int> reds;
    for (const auto& [pixels, x, y] : texture.Patches()) {
        const glm::ivec2 within = texel - glm::ivec2(x, y);
        if (within.x >= 0 && within.y >= 0 && within.x < pixels.width && within.y < pixels.height)
            reds.push_back(*pixels.At(within.x, within.y));
    }
    return reds;
}

TEST_F(SpriteTest, RefusesWhatTheRasterizerWouldDropAndNamesTheLine) {
    for (const char* element :
         {"<text>A</text>", "<g><use href='#a'/></g>", "<rect clip-path='url(#a)'/>",
          "<linearGradient x2='1'/>", "<rect fill='url(#missing)'/>", "<rect fill='tael'/>"}) {
        const std::string svg = fmt::format("<svg width='8' height='8'>\n\n{}</svg>", element);
        EXPECT_THAT([&] { Sprite(svg, "a/B.svg"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("a/B.svg:3: ")))
            << element;
    }
}

TEST_F(SpriteTest, SpritesShareAnAtlasWithoutOverwritingEachOther) {
    std::vector<Sprite> sprites;
    for (int index = 0; index < 40; ++index) {
        // Sides vary between 20 and 219 without rising steadily; index 6, for example, gives 222 %
        // 200 + 20 = 42.
        const int side = 20 + index * 37 % 200;
        sprites.emplace_back(
            fmt::format(
                "<svg width='{0}' height='{0}'><rect width='{0}' height='{0}' fill='{1:02X}0000'/></svg>",
                side, index),
            "");
        // Every sprite claims its place before the first check, so that a later one overwriting an
        // earlier one would be noticed.
        sprites.back().AtlasRegion();
    }

    int textureChanges = 0;
    for (int index = 0; index < 40; ++index) {
        const auto& [texture, bottomLeft, topRight] = sprites[index].AtlasRegion();
        for (const float along : {0.01f, 0.99f}) {
            const glm::ivec2 texel(glm::mix(bottomLeft, topRight, along) *
                                   Vec2(texture->Width(), texture->Height()));
            // The index was written as the red value, so exactly one patch with that value must
            // cover the texel. The samples lie just inside two opposite corners.
            EXPECT_EQ(RedsAt(*texture, texel), std::vector{index});
        }
        textureChanges += texture != sprites.front().AtlasRegion().texture;
    }
    // The first sprite never differs from itself, so 39 would mean that no other sprite shares its
    // texture.
    EXPECT_LT(textureChanges, 39);
}

TEST_F(SpriteTest, FillsCoverTheirShare) {
    const Rect rect{{0, 0}, {10, 10}};
    // Borders of 12 on both sides need 24 units, but the rectangle has only 10.
    const Sprite sliced("<svg width='30' height='30' data-border='12'/>", "");
    for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
        for (const FillMethod fill : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
            const SpriteStyle style{.fill = fill, .fillAmount = amount};
            EXPECT_NEAR(AreaOf(SpriteQuads(nullptr, rect, style)), 100 * amount, 0.01);
            // Its borders are wider than the rectangle, and must shrink instead of overlapping.
            EXPECT_NEAR(AreaOf(SpriteQuads(&sliced, rect, style)), 100 * amount, 0.01);
        }
    }
    // A fifth of a turn is 72 degrees, less than a quarter, so every corner stays in the upper
    // right quarter around the centre (5, 5).
    for (const FlatVertex& corner :
         SpriteQuads(nullptr, rect, {.fill = FillMethod::Radial, .fillAmount = 0.2f})) {
        EXPECT_TRUE(corner.position.x >= 5 && corner.position.y >= 5) << "clockwise from twelve o'clock";
    }
}

}  // namespace
