#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/SimulatedDevice.h"

namespace play {

/// How far a run has come. It lives in memory that every life of the game shares with the process that
/// watches over them, so it holds no pointers.
struct Progress {
    std::size_t step = 0;
    int life = 0;
    /// The life before ended with `restart` or `kill`, so this one starts without being told.
    bool startAtOnce = false;
    platform::Device::TimePoint clock = platform::SimulatedDevice::defaultTime;
    std::array<char, 128> firstScene{};
    /// Goes up with every step and frame; the watchdog barks when it stands still.
    std::atomic<std::uint64_t> heartbeat = 0;
};

/// How the process of one life ends. Any other end is a crash.
enum class LifeEnd { ScriptPassed = 0, NextLife = 100, ScriptFailed = 101 };

}  // namespace play
