/*
 * Drives the current world and device through frames, pauses, idling and quitting. Step runs a
 * whole frame, while Idle passes time on without stepping the world. Preferences are committed
 * after both, but saved first only on minimising and quitting.
 */
#include "engine/app/Application.h"

#include <set>

#include "engine/input/InputFeed.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace engine {
namespace {

struct Pauses : System {
    static constexpr Phase phase = Phase::Input;

    // Lives in a system of the world, so each world has its own reasons. As a set, it holds a
    // reason once however often it is given.
    std::set<PauseReason> reasons;
};

platform::PreferenceStore& Preferences() {
    return platform::Device::Current().Preferences();
}

void SaveToDisk() {
    Preferences().Save();
    Preferences().Commit();
}

}  // namespace

void Application::Step() {
    Guard([] { platform::Device::Current().Update(); });
    Guard([] { platform::Device::Current().UpdateServices(Time::frameSeconds, false); });
    InputFeed::BeginFrame();
    World::Current().Step();
    Preferences().Commit();
}

void Application::SetPaused(PauseReason reason, bool paused) {
    // A repeated call ends here, so it neither tells the world again nor writes to the disk twice.
    if (IsPausedBy(reason) == paused) return;
    std::set<PauseReason>& reasons = World::GetSystem<Pauses>().reasons;
    if (paused) {
        reasons.insert(reason);
    } else {
        reasons.erase(reason);
    }
    World::Current().SetPaused(!reasons.empty());

    // A game that has been put aside may never get another frame.
    if (paused && reason == PauseReason::Minimized) {
        InputFeed::CancelAll();
        SaveToDisk();
    }
}

bool Application::IsPausedBy(PauseReason reason) {
    return World::GetSystem<Pauses>().reasons.contains(reason);
}

void Application::Idle(double seconds) {
    World::Current().PassRealTime(seconds);
    platform::Device::Current().UpdateServices(static_cast<float>(seconds), true);
    Preferences().Commit();
}

void Application::Quit() {
    // Comes before saving, since components may still change preferences while the world quits.
    World::Current().Quit();
    SaveToDisk();
}

}  // namespace engine
