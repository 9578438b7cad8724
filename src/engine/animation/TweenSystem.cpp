#include "engine/animation/TweenSystem.h"

#include "engine/animation/AnimationClock.h"

namespace engine {
namespace {

/// How far along its way a tween is after so many legs, every second of which runs backwards.
float FractionAfter(double legsDone) {
    return static_cast<float>(1 - std::abs(std::fmod(legsDone, 2) - 1));
}

}  // namespace

std::shared_ptr<TweenRun> TweenSystem::Add() {
    return runs.emplace_back(std::make_shared<TweenRun>());
}

void TweenSystem::KillAll(const Handle<Object>& object) {
    for (const auto& run : runs) {
        if (run->object == object) run->ended = true;
    }
}

void TweenSystem::Step() {
    // Setting a field may start another tween, which waits for the next frame.
    const std::size_t count = runs.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenRun& run = *runs[index];
        if (run.ended || !run.target) continue;
        try {
            Advance(run);
        } catch (const std::exception& error) {
            run.ended = true;
            Log::Write(LogLevel::Exception, error.what());
        }
    }
    std::erase_if(runs, [](const auto& run) { return run->ended || !run->target; });
}

void TweenSystem::Advance(TweenRun& run) {
    const float seconds = AnimationSeconds(*run.object, false);
    if (seconds <= 0) return;
    run.elapsed += seconds;
    const double playing = run.elapsed - run.delay;
    if (playing <= 0) return;
    if (!run.apply) Begin(run);

    // Frames never add up to a round time exactly.
    constexpr double slack = 1e-4;
    const bool endless = run.legs == Tween::endless;
    const bool complete =
        run.seconds <= 0 || (!endless && playing + slack >= run.seconds * static_cast<double>(run.legs));
    const double legsDone = complete ? std::abs(run.legs) : playing / run.seconds;
    if (!run.overruled) run.apply(Eased(run.ease, FractionAfter(legsDone)));
    run.ended = complete;
}

void TweenSystem::Begin(TweenRun& run) {
    for (const auto& other : runs) {
        const bool sameProperty = other->target == run.target && other->property == run.property;
        if (!other->apply || !sameProperty) continue;
        other->overruled = true;
        if (other->legs == Tween::endless) other->ended = true;
    }
    run.apply = run.begin();
}

}  // namespace engine
