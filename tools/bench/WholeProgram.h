#pragma once

namespace bench {

class Scoreboard;

/// Records the figures that need no script: the launch, the minimised window and the installed size.
/// Returns the peak megabytes of a bare drawing surface that is cleared once.
double MeasureWholeProgram(const Scoreboard& scoreboard);

}  // namespace bench
