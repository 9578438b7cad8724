/*
 * Measures what needs no script, and records it on the scoreboard. The launches and the minimised
 * window each run in a forked child, which sends two numbers back through a pipe and ends. The
 * parent waits for one child before it starts the next. The peak memory of the bare surface is
 * returned, to serve as the floor for later memory figures.
 */
#include "bench/WholeProgram.h"

#include <SDL2/SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <thread>

#include "app/Game.h"
#include "bench/Memory.h"
#include "bench/Scoreboard.h"
#include "bench/ViewMeter.h"
#include "engine/app/Application.h"
#include "engine/app/WindowLoop.h"
#include "engine/assets/DataFolder.h"
#include "engine/scene/Time.h"
#include "platform/Desktop.h"
#include "platform/FileDescriptor.h"
#include "platform/OffscreenContext.h"
#include "platform/SimulatedDevice.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int launches = 5;
constexpr std::chrono::seconds timeMinimized{3};

/// Hands two numbers to the parent process, and ends this one.
using Answer = std::function<void(double, double)>;

/// A process of its own starts with nothing loaded, and has its own peak of memory.
std::array<double, 2> AskFreshProcess(void (*work)(const Answer&)) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const platform::FileDescriptor answers(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        // The answer ends the child with _Exit, so that it does not run on into the parent's part
        // below.
        work([&ends](double first, double second) {
            const std::array numbers{first, second};
            std::_Exit(write(ends[1], numbers.data(), sizeof numbers) > 0 ? 0 : 1);
        });
    }
    // The parent has to give up its own writing end. Otherwise a child that died without an answer
    // would leave the read below waiting for good, where now it returns 0.
    close(ends[1]);
    std::array<double, 2> numbers{};
    // The 16 bytes are far below what a pipe takes in one piece, so a single read gets both
    // numbers.
    const bool answered = read(answers.Get(), numbers.data(), sizeof numbers) > 0;
    // The child is reaped before a failure is thrown, so none is left behind as a zombie.
    waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("a measuring process has failed");
    return numbers;
}

void ClearOnce(const Answer& answer) {
    const double start = Clock::Milliseconds();
    const platform::OffscreenContext context;
    engine::Renderer renderer;
    renderer.ClearAndWait(pictureWidth, pictureHeight);
    // Answers while the context and the renderer are still alive, so their destruction is not
    // timed.
    answer(Clock::Milliseconds() - start, PeakMegabytes());
}

void ShowFirstPicture(const Answer& answer) {
    const double start = Clock::Milliseconds();
    const platform::SimulatedDevice device;
    const platform::OffscreenContext context;
    app::Game game;
    game.Start(1);
    engine::Application::Step();
    engine::Renderer renderer;
    renderer.DrawAndWait(pictureWidth, pictureHeight);
    answer(Clock::Milliseconds() - start, PeakMegabytes());
}

/// Runs the game's own loop in a window that is told that it has been minimised.
void StayMinimized(const Answer& answer) {
    // The override wins over a driver named in the environment. It has to come before the window,
    // because SDL looks at the hint when it starts its video.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const platform::SimulatedDevice device;
    platform::Window window;
    app::Game game;
    game.Start(1);
    engine::Application::Step();
    engine::WindowLoop loop(window);

    // Queued before the loop runs, so that the loop finds it waiting.
    SDL_Event minimized{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimized);
    // The loop below holds this thread until it is told to quit, so another one sends the event.
    // SDL allows pushing events from any thread.
    const std::jthread closer([] {
        std::this_thread::sleep_for(timeMinimized);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });

    // The counts start after the launch, so that neither its step nor its processor time weighs on
    // the result.
    const auto firstFrame = engine::Time::Frame();
    const double wall = Clock::Wall();
    const double processor = Clock::Processor();
    loop.Run();
    // Processor time adds up over the threads: 0.03 s of it in 3 s on the wall is 1 per cent, just
    // within the goal.
    answer(static_cast<double>(engine::Time::Frame() - firstFrame),
           100 * (Clock::Processor() - processor) / (Clock::Wall() - wall));
}

double InstalledMegabytes() {
    // Sizes are added up in bytes and converted once at the end. A missing program or folder
    // throws.
    std::uintmax_t bytes = fs::file_size(platform::ProgramFolder() / "pibbohaven");
    for (const char* folder : {"/content/", "/baked/"}) {
        for (const fs::directory_entry& file :
             fs::recursive_directory_iterator(engine::FindDataFolder() + folder)) {
            if (file.is_regular_file()) bytes += file.file_size();
        }
    }
    return static_cast<double>(bytes) / 1e6;
}

}  // namespace

double MeasureWholeProgram(const Scoreboard& scoreboard) {
    Timings bare;
    Timings game;
    double bareMegabytes = 0;
    // The two kinds of launch take turns, so that a busy spell of the machine falls on both.
    for (int launch = 0; launch < launches; ++launch) {
        const auto [milliseconds, megabytes] = AskFreshProcess(ClearOnce);
        bare.Add(milliseconds);
        bareMegabytes = megabytes;
        game.Add(AskFreshProcess(ShowFirstPicture)[0]);
    }
    // Of five launches the median is the third fastest, so one slow start does not move it.
    scoreboard.Record(Figure::Launch, "a first start", game.Median(), bare.Median());

    const auto [frames, load] = AskFreshProcess(StayMinimized);
    scoreboard.Record(Figure::MinimizedFrames, "the window's loop", frames);
    scoreboard.Record(Figure::MinimizedLoad, "the window's loop", load);
    scoreboard.Record(Figure::InstalledSize, "the program, its content and the bake", InstalledMegabytes());
    return bareMegabytes;
}

}  // namespace bench
