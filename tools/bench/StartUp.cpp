/*
 * Runs two pieces of work, each in a forked child that prints its own time and peak memory. The
 * parent waits for the first child before it forks the second, so the two do not compete. The work
 * calls `finish` while its context and renderer still exist, so tearing them down is not part of
 * the time.
 */
#include "bench/StartUp.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "bench/ViewMeter.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "platform/OffscreenContext.h"
#include "platform/SimulatedDevice.h"

namespace bench {
namespace {

using Finish = std::function<void()>;

void ClearOnce(const Finish& finish) {
    const platform::OffscreenContext context;
    engine::Renderer renderer;
    renderer.ClearAndWait(pictureWidth, pictureHeight);
    finish();
}

void ShowFirstPicture(const Finish& finish) {
    const platform::SimulatedDevice device;
    const platform::OffscreenContext context;
    app::Game game;
    game.Start(1);
    engine::Application::Step();
    engine::Renderer renderer;
    renderer.DrawAndWait(pictureWidth, pictureHeight);
    finish();
}

/// A process of its own starts with nothing loaded, and has its own peak of memory.
void MeasureInFreshProcess(std::string_view name, void (*work)(const Finish&)) {
    const pid_t child = fork();
    if (child != 0) {
        waitpid(child, nullptr, 0);
        return;
    }
    // The clock starts in the child, which leaves out the cost of the fork itself.
    const auto start = std::chrono::steady_clock::now();
    work([&] {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        fmt::print("{:<40}{:>7.0f} ms{:>7.0f} MB\n", name, took.count(), PeakMegabytes());
        // Ends the child here, so that it does not return into the parent's code. No stream is
        // flushed, so the line above counts on a stdout that is line buffered.
        std::_Exit(0);
    });
}

}  // namespace

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void MeasureStartUp() {
    MeasureInFreshProcess("a bare surface, cleared once", ClearOnce);
    MeasureInFreshProcess("launch to the first picture", ShowFirstPicture);
}

}  // namespace bench
