#pragma once

#include <string_view>

#include "platform/TemporaryFolder.h"

namespace bench {

enum class Figure {
    Frame,
    Jitter,
    Triangles,
    DrawCalls,
    Step,
    Launch,
    RoomChange,
    DialogOpening,
    PeakMemory,
    Growth,
    MinimizedFrames,
    MinimizedLoad,
    InstalledSize,
};

/// Gathers the readings of all the processes of a run, and sets the worst of each figure beside its goal.
class Scoreboard {
public:
    /// With a `floor`, the figure is the ratio of the two.
    void Record(Figure figure, std::string_view place, double measured, double floor = 0) const;
    void Print() const;

private:
    platform::TemporaryFolder folder;
};

}  // namespace bench
