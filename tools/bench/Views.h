#pragma once

#include <string>
#include <vector>

namespace bench {

/// Something to measure: a scene, templates added to it, or both.
struct View {
    std::string name;
    std::string scene;
    std::vector<std::string> templates;
    /// Played before the measuring starts, for things to load and settle.
    float settleSeconds = 1;
};

/// What pibbo-bench measures when it is not told what to. Give each of the game's views a line.
inline const std::vector<View> standardViews{
    {.name = "Dialog", .templates = {"ui/DialogExample"}},
};

}  // namespace bench
