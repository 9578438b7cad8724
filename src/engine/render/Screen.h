#pragma once

#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace engine {

/// The portrait game picture in logical pixels, with its origin at the bottom left. It is always 1080
/// wide, whatever the window's size or density; its height follows the window's shape.
class Screen {
public:
    static constexpr float logicalWidth = 1080;
    static constexpr float defaultHeight = 1920;

    static float Width() { return logicalWidth; }
    static float Height() { return height; }
    static Vec2 Size() { return {logicalWidth, height}; }

    /// Takes the shape of a picture of this size, in any unit.
    static void SetShape(float pictureWidth, float pictureHeight) {
        height = logicalWidth * pictureHeight / pictureWidth;
    }

private:
    static inline float height = defaultHeight;
};

}  // namespace engine
