/*
 * Runs one life of the game frame by frame on a virtual clock. Start brings up the first scene;
 * after that Wait steps through each frame, while StayAway jumps ahead in one go. A life ends
 * through Quit, Restart or Kill, and what the next one needs, such as the clock, passes on in the
 * shared Progress.
 */
#include "Session.h"

#include <fmt/format.h>

#include <cmath>

#include "GameLog.h"
#include "Observer.h"
#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/OffscreenContext.h"

namespace play {

using engine::Application;

// The context comes first so that it exists before the renderer and outlives it.
struct Session::Drawing {
    platform::OffscreenContext context;
    engine::Renderer renderer;
};

Session::Session(Options runOptions, const std::filesystem::path& saveFolder, Progress& runProgress)
    : options(std::move(runOptions)),
      progress(runProgress),
      device(saveFolder, [this](const std::string& trouble) {
          if (!expectsSaveTrouble) throw Failure(trouble);
      }) {
    // Set before the game is made, so that the game finds the time handed on by the life before.
    device.now = progress.clock;
    ListenToLog(options.verbose);
    game = std::make_unique<app::Game>();
}

// Defined here because the header only declares Drawing and app::Game, and unique_ptr needs the
// full types to delete them.
Session::~Session() = default;

void Session::Start() {
    if (stage != Stage::NotStarted) throw Failure("the game has started already");
    stage = Stage::Playing;
    RunStartActions(*this);
    const std::string scene = progress.firstScene.data();
    game->Start(LifeSeed(), scene.empty() ? app::Game::firstScene : scene);
    StepFrame();
}

void Session::SetFirstScene(const std::string& name) {
    progress.firstScene = {};
    // The last byte stays zero, as Start reads the name up to its terminator. A longer name is cut
    // off.
    name.copy(progress.firstScene.data(), progress.firstScene.size() - 1);
}

std::int64_t Session::FramesIn(double seconds) {
    return std::llround(seconds * engine::Time::framesPerSecond);
}

void Session::StepFrame() {
    // The frame count and the clock move on before the actions run, so these see the number and
    // time of the new frame.
    ++progress.heartbeat;
    ++framesPlayed;
    MoveClock(1.0 / engine::Time::framesPerSecond);
    for (const auto& action : frameActions) action();
    if (options.observer) {
        options.observer->RunFrame(*this, Application::Step);
    } else {
        Application::Step();
    }
    FailOnLoggedException();
}

void Session::Wait(double seconds) {
    for (std::int64_t framesLeft = FramesIn(seconds); framesLeft > 0; --framesLeft) StepFrame();
}

void Session::StayAway(double seconds) {
    Application::SetPaused(engine::PauseReason::Minimized, true);
    // The whole absence passes without frames or frame actions.
    MoveClock(seconds);
    Application::Idle(seconds);
    Application::SetPaused(engine::PauseReason::Minimized, false);
    StepFrame();
}

void Session::Quit() {
    Application::Quit();
    FailOnLoggedException();
    stage = Stage::Ended;
    progress.clock = device.now;
}

void Session::Restart(double secondsLater) {
    Quit();
    HandOver(secondsLater);
}

void Session::Kill(double secondsLater) {
    // Comes first because _Exit ends the process at once, without Application::Quit or any
    // destructors.
    HandOver(secondsLater);
    std::_Exit(static_cast<int>(LifeEnd::NextLife));
}

engine::Renderer& Session::Renderer() {
    if (!drawing) drawing = std::make_unique<Drawing>();
    return drawing->renderer;
}

std::filesystem::path Session::Shoot(const std::string& name, int width) {
    std::filesystem::path path = options.shotFolder / name;
    if (path.extension() != ".png") path += ".png";
    create_directories(path.parent_path());

    // Keeps the shape of the screen: a width of 540 on a 1080 by 1920 screen gives 960.
    const int height =
        engine::RoundToInt(static_cast<float>(width) * engine::Screen::Height() / engine::Screen::Width());
    Renderer().Capture(width, height).SavePng(path);
    return path;
}

void Session::MoveClock(double seconds) {
    // Rounded, as the length of a frame need not be a whole number of clock ticks.
    device.now +=
        std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void Session::HandOver(double secondsLater) {
    MoveClock(secondsLater);
    progress.clock = device.now;
    progress.startAtOnce = true;
}

}  // namespace play
