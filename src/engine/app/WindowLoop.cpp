/*
 * Drives the game from the window's events and the clock. Each turn hands new events to the input,
 * then either naps while the window is minimized or lets the pacer turn the elapsed time into
 * fixed steps, followed by one picture. Both branches take the elapsed time, so a long spell
 * minimized never comes back as a burst of steps.
 */
#include "engine/app/WindowLoop.h"

#include <thread>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "platform/Device.h"

namespace engine {
namespace {

/// With some drivers, waiting for an event means looking for one every millisecond.
constexpr std::chrono::milliseconds nap{100};

// An event's position is multiplied by the screen's size, so an x of 0.5 lands halfway across.
void Feed(const platform::WindowEvent& event) {
    using Kind = platform::WindowEvent::Kind;
    const Vec2 position = Vec2(event.x, event.y) * Screen::Size();
    switch (event.kind) {
        case Kind::Press: InputFeed::Press(event.fingerId, position); break;
        case Kind::Move: InputFeed::Move(event.fingerId, position); break;
        case Kind::Release: InputFeed::Release(event.fingerId, position); break;
        case Kind::BackDown: InputFeed::PressKey(Key::Back); break;
        case Kind::BackUp: InputFeed::ReleaseKey(Key::Back); break;
    }
}

}  // namespace

void WindowLoop::Run() {
    lastTurn = std::chrono::steady_clock::now();
    while (!ShouldEnd()) {
        for (const platform::WindowEvent& event : window.Poll()) Feed(event);
        Application::SetPaused(PauseReason::Minimized, window.IsMinimized());
        if (window.IsMinimized()) {
            std::this_thread::sleep_for(nap);
            Application::Idle(TakeElapsedSeconds());
        } else {
            Play(TakeElapsedSeconds());
        }
    }
    Application::Quit();
}

bool WindowLoop::ShouldEnd() const {
    return window.IsClosing() || platform::Device::Current().IsQuitRequested();
}

double WindowLoop::TakeElapsedSeconds() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastTurn, now)).count();
}

void WindowLoop::Play(double seconds) {
    const int frames = pacer.Advance(seconds);
    if (frames == 0) {
        // Nothing is due yet, so no picture is drawn either. With half a frame owed, the wait is 1
        // - 0.25 - 0.5, a quarter of a frame.
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToNextFrame()));
        return;
    }
    const platform::PictureArea picture = window.Picture();
    Screen::SetShape(static_cast<float>(picture.width), static_cast<float>(picture.height));
    // A step may itself ask to end, so the remaining frames are dropped as soon as it does.
    for (int frame = 0; frame < frames && !ShouldEnd(); ++frame) Application::Step();
    Guard([&] { renderer.DrawToWindow({picture.x, picture.y, picture.width, picture.height}); });
    window.Present();
}

}  // namespace engine
