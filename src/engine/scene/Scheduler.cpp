/*
 * Runs timed work for components in two lists: delayed calls, and routines, each a stack of
 * coroutines with the innermost on top. Awaiting a wait records it in the routine through
 * BeginWait; awaiting another sequence pushes it on the stack, and Resume runs it straight away.
 * The world drives the passes once per frame: RunCalls, ResumeSequences, ResumeAtEndOfFrame, then
 * ReleaseEnded. Jobs are erased in that last step alone, so the passes can walk by index while the
 * code they run starts or stops others.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double timeTolerance = 1e-5;

// Without a name every job of the owner that has not ended matches.
template <class Job>
bool Matches(const Job& job, const Component& owner, Scheduler::NameFilter name) {
    return !job.ended && job.owner.Get() == &owner && (!name || job.name == *name);
}

// The owner handle is tested before it is followed, as the component may be gone while its job is
// still listed.
template <class Job>
bool MayRun(const Job& job) {
    return !job.ended && job.owner && (!World::Current().IsPaused() || job.owner->Owner().RunsWhilePaused());
}

}  // namespace

// `routine` is valid here because Resume sets it before each time it enters the coroutine.
Sequence::Yield Sequence::promise_type::await_transform(Wait wait) const {
    Scheduler::BeginWait(*routine, std::move(wait));
    return {};
}

// The suspension returns to Resume, which sees the deeper stack and goes on with the inner
// sequence without losing a frame.
Sequence::Yield Sequence::promise_type::await_transform(Sequence inner) const {
    routine->stack.push_back({std::move(inner)});
    return {};
}

bool SequenceHandle::IsRunning() const {
    const std::shared_ptr<Routine> running = routine.lock();
    return running && !running->ended;
}

// Just a mark, so a sequence may stop itself: it runs on to its next suspension and is not entered
// again.
void SequenceHandle::Stop() const {
    if (const std::shared_ptr<Routine> running = routine.lock()) running->ended = true;
}

// The condition holds a weak handle, so waiting does not keep the other sequence alive. One that
// has been released counts as finished.
SequenceHandle::operator Wait() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence, std::string_view name) {
    const auto routine = std::make_shared<Routine>();
    routine->owner = owner;
    routine->name = name;
    routine->stack.push_back({std::move(sequence)});
    // Listed before its first run, so the sequence can already be found, and stopped, by name from
    // its own code.
    routines.push_back(routine);
    Resume(*routine);
    return SequenceHandle(routine);
}

void Scheduler::Stop(const Component& owner, NameFilter name) {
    for (const auto& routine : routines) {
        if (Matches(*routine, owner, name)) routine->ended = true;
    }
}

void Scheduler::StopOnInactiveObjects() {
    for (const auto& routine : routines) {
        if (!routine->owner || !routine->owner->Owner().IsActive()) routine->ended = true;
    }
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(routines, [&](const auto& routine) { return Matches(*routine, owner, name); });
}

void Scheduler::BeginWait(Routine& routine, Wait wait) {
    routine.dueTime =
        (wait.kind == Wait::Kind::RealSeconds ? Time::state.real : Time::state.game) + wait.seconds;
    routine.waitFrame = Time::Frame();
    routine.wait = std::move(wait);
    // Every level is marked, as an outer sequence has yielded too when the one it awaits does.
    for (Routine::Level& level : routine.stack) level.hasYielded = true;
}

// The due time is in game time, so pausing or a scale of 0 holds it back. The frame number keeps
// even a delay of 0 from running in the frame that added it.
void Scheduler::AddCall(Component& owner, float delay, std::optional<float> interval,
                        std::function<void()> call, std::string_view name) {
    calls.push_back(std::make_shared<DelayedCall>(DelayedCall{.owner = owner,
                                                              .name = std::string(name),
                                                              .call = std::move(call),
                                                              .dueTime = Time::state.game + delay,
                                                              .interval = interval,
                                                              .addedFrame = Time::Frame()}));
}

void Scheduler::CancelCalls(const Component& owner, NameFilter name) {
    for (const auto& call : calls) {
        if (Matches(*call, owner, name)) call->ended = true;
    }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return Matches(*call, owner, name); });
}

void Scheduler::RunCalls() {
    const size_t count = calls.size();
    for (size_t index = 0; index < count; ++index) {
        DelayedCall& call = *calls[index];
        const bool due = call.addedFrame < Time::Frame() && Time::state.game + timeTolerance >= call.dueTime;
        if (!due || !MayRun(call)) continue;
        // Set before the call, so a repeating call that cancels itself stays cancelled.
        call.ended = !call.interval;
        // Counted from the planned time, not from now, so lateness does not add up: a delay and
        // interval of 0.5 fall due at 0.5, 1.0 and 1.5 whatever frame each ran in.
        call.dueTime += call.interval.value_or(0);
        Guard(call.call);
    }
}

void Scheduler::ResumeSequences() {
    ResumeWhere(&WaitIsOver);
}

// Does not look at the frame the wait began in, so an EndOfFrame wait begun during the updates
// resumes in that same frame.
void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const Routine& routine) { return routine.wait.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::ReleaseEnded() {
    const auto isOver = [](const auto& job) { return job->ended || !job->owner; };
    std::erase_if(calls, isOver);
    // Releasing a sequence runs the destructors of its locals, which must find the list whole.
    std::vector<std::shared_ptr<Routine>> over;
    std::ranges::copy_if(routines, std::back_inserter(over), isOver);
    std::erase_if(routines, isOver);
}

// The count is fixed first, as sequences started during the pass have already had their first run
// in Start.
void Scheduler::ResumeWhere(bool (*isReady)(const Routine&)) {
    const size_t count = routines.size();
    for (size_t index = 0; index < count; ++index) {
        Routine& routine = *routines[index];
        try {
            if (MayRun(routine) && isReady(routine)) Resume(routine);
        } catch (const std::exception& error) {
            // Reached, for instance, when a wait's condition throws; the routine ends instead of
            // asking again every frame.
            routine.ended = true;
            Log::Write(LogLevel::Exception, error.what());
        }
    }
}

bool Scheduler::WaitIsOver(const Routine& routine) {
    // Gives each wait at least one frame, even Seconds(0) or a condition that already holds.
    if (routine.waitFrame == Time::Frame()) return false;
    switch (routine.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::EndOfFrame: return false;
        // Seconds(0.1f) from time 0 is due at about 0.1000000015, while six frames add up to about
        // 0.1. The tolerance lets the sixth frame pass; without it the wait would take a seventh.
        case Wait::Kind::Seconds: return Time::state.game + timeTolerance >= routine.dueTime;
        case Wait::Kind::RealSeconds: return Time::state.real + timeTolerance >= routine.dueTime;
        case Wait::Kind::Condition: return routine.wait.condition();
    }
    return false;
}

// Runs the top sequence until the routine waits or ends. After each resume, a deeper stack means
// that an inner sequence was awaited, and an unfinished coroutine on an unchanged stack means a
// wait has begun. A finished one is popped and the sequence below carries on in the same pass.
void Scheduler::Resume(Routine& routine) {
    while (!routine.ended) {
        const size_t depth = routine.stack.size();
        const Sequence::Coroutine coroutine = routine.stack.back().sequence.coroutine;
        coroutine.promise().routine = &routine;
        coroutine.resume();
        if (routine.stack.size() > depth) continue;
        if (!coroutine.done()) return;

        // Both values are copied out because pop_back destroys the coroutine together with its
        // promise.
        const std::exception_ptr failure = coroutine.promise().failure;
        const bool hasYielded = routine.stack.back().hasYielded;
        routine.stack.pop_back();
        if (failure) Guard([&failure] { std::rethrow_exception(failure); });
        // A failure ends the whole routine; the outer sequences do not get to catch it.
        if (failure || routine.stack.empty()) {
            routine.ended = true;
        } else if (!hasYielded) {
            // An inner sequence that finished without waiting still costs its awaiter one frame,
            // so a loop around it cannot spin within a single frame.
            BeginWait(routine, NextFrame());
            return;
        }
    }
}

}  // namespace engine
