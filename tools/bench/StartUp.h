#pragma once

namespace bench {

/// The most memory that this process has held so far.
double PeakMegabytes();

/// Prints the time to the game's first picture, beside that of a bare drawing surface that is cleared once.
void MeasureStartUp();

}  // namespace bench
