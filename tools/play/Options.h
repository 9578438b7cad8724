#pragma once

#include <chrono>
#include <filesystem>

namespace play {

class Observer;

/// How a script is run; mostly the command line of pibbo-play.
struct Options {
    std::filesystem::path script;
    std::filesystem::path shotFolder;
    /// How long one frame or step may take, in real time, before the game counts as hung.
    std::chrono::seconds watchdog{120};
    /// Print each step and everything the game logs.
    bool verbose = false;
    Observer* observer = nullptr;
};

}  // namespace play
