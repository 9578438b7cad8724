#pragma once

namespace play {

/// Fails when a balance, a need, the level or a count of food is out of its range.
void ExpectAmountsInRange();

}  // namespace play
