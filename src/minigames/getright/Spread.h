#pragma once

namespace minigames {

/// The x of one of `count` things, two or more, in a row of get-right's board or in its palette.
constexpr float SpreadX(int index, int count) {
    const float borderSize = 0.04f * static_cast<float>(count);
    return 2 * borderSize * static_cast<float>(index) / static_cast<float>(count - 1) - borderSize;
}

}  // namespace minigames
