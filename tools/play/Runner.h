#pragma once

#include "Options.h"

namespace play {

/// Plays a script on a fresh save, each life of the game in a process of its own. Says what went wrong and
/// returns false when the script fails, or the game crashes or hangs.
bool RunScript(const Options& options);

}  // namespace play
