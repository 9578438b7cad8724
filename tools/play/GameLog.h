#pragma once

namespace play {

/// Takes over the game's log for `expect log`. Errors are printed as they come; when verbose, all lines are.
void ListenToLog(bool verbose);

/// Throws a Failure with the first exception that the game has logged, if there is one.
void FailOnLoggedException();

}  // namespace play
