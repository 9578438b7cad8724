#pragma once

namespace progression {

/// What other features read of the time machine's charge.
struct ProgressChannels {
    /// The charge is full, and waits for the pet to be awake in the living room.
    static inline bool timeMachineIsReady = false;
};

}  // namespace progression
