/*
 * Fits the width first and then the height: a 1920 by 1080 window gives 607 by 1080 at x 656.
 */
#include "platform/PictureArea.h"

#include <algorithm>

namespace platform {

PictureArea PictureArea::Fit(int windowWidth, int windowHeight) {
    const int width = std::max(1, std::min(windowWidth, windowHeight * 9 / 16));
    const int height = std::max(1, std::min(windowHeight, width * 22 / 9));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace platform
