/*
 * Adds one to a shared count each second while a repeating call runs, steered by static channels
 * that are connected on enabling and cleared on disabling.
 */
#include "framework/core/Timer.h"

#include "engine/assets/ComponentRegistration.h"

namespace framework {
namespace {

const ComponentRegistration<Timer> registration;
const ComponentRegistration<ItemAvailableTimer> itemRegistration;

}  // namespace

void Timer::OnEnable() {
    ResetTimer();
    startTimerEvent.Add(this, &Timer::StartTimer);
    stopTimerEvent.Add(this, &Timer::StopTimer);
    continueTimerEvent.Add(this, &Timer::ContinueTimer);
}

void Timer::OnDisable() {
    ResetTimer();
    startTimerEvent.Clear();
    stopTimerEvent.Clear();
    continueTimerEvent.Clear();
}

void Timer::StartTimer() {
    ResetTimer();
    ContinueTimer();
}

void Timer::StopTimer() {
    CancelAllCalls();
}

void Timer::ContinueTimer() {
    // Drops a call that is already running, or continuing twice would count double. The count
    // itself stays.
    StopTimer();
    CallRepeating(1, 1, [] { ++time; });
}

}  // namespace framework
