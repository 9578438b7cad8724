#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A started sequence, with the sequences that it is waiting for stacked on top of it.
struct Routine {
    struct Level {
        Sequence sequence;
        bool hasYielded = false;
    };

    Handle<Component> owner;
    std::string name;
    std::vector<Level> stack;
    Wait wait;
    int64_t waitFrame = 0;
    double dueTime = 0;
    bool ended = false;
};

/// Runs the components' sequences and delayed calls. Whatever is stopped is only marked, and is released
/// between passes, because it may be the very code that is running.
class Scheduler {
public:
    /// Everything of an owner, or only what has this name.
    using NameFilter = std::optional<std::string_view>;

    SequenceHandle Start(Component& owner, Sequence sequence, std::string_view name);
    void Stop(const Component& owner, NameFilter name);
    void StopOnInactiveObjects();
    bool IsRunning(const Component& owner, std::string_view name) const;
    static void BeginWait(Routine& routine, Wait wait);

    /// Without `interval` the call is made once.
    void AddCall(Component& owner, float delay, std::optional<float> interval, std::function<void()> call,
                 std::string_view name);
    void CancelCalls(const Component& owner, NameFilter name);
    bool IsCallPending(const Component& owner, std::string_view name) const;

    void RunCalls();
    void ResumeSequences();
    void ResumeAtEndOfFrame();
    void ReleaseEnded();

private:
    struct DelayedCall {
        Handle<Component> owner;
        std::string name;
        std::function<void()> call;
        double dueTime = 0;
        std::optional<float> interval;
        int64_t addedFrame = 0;
        bool ended = false;
    };

    void ResumeWhere(bool (*isReady)(const Routine&));
    static bool WaitIsOver(const Routine& routine);
    static void Resume(Routine& routine);

    std::vector<std::shared_ptr<Routine>> routines;
    std::vector<std::shared_ptr<DelayedCall>> calls;
};

}  // namespace engine
