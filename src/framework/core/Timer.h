#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Counts whole seconds of game time. All timers add to the one count, so a scene should have only one.
class Timer : public Component {
public:
    static inline Channel<> startTimerEvent;
    static inline Channel<> stopTimerEvent;
    static inline Channel<> continueTimerEvent;
    static inline int time = 0;

    static void ResetTimer() { time = 0; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void StartTimer();
    void StopTimer();
    void ContinueTimer();
};

/// The timer of an item that can be used for a limited time.
class ItemAvailableTimer : public Timer {};

}  // namespace framework
