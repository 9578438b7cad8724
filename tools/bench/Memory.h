#pragma once

namespace bench {

/// The most memory that this process has held so far.
double PeakMegabytes();
/// What this process has allocated and not yet freed.
double AllocatedMegabytes();

}  // namespace bench
