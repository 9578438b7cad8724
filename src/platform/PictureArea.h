#pragma once

namespace platform {

/// The part of a window that the game's picture takes, in the window's pixels.
struct PictureArea {
    /// The largest centred area that is no wider than 9:16 and no taller than 9:22.
    static PictureArea Fit(int windowWidth, int windowHeight);

    bool operator==(const PictureArea&) const = default;

    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

}  // namespace platform
