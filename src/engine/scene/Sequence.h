#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct Routine;

/// What a sequence waits for; made by Seconds, NextFrame and their kin below. Every wait yields at least
/// once.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition = nullptr;
};

[[nodiscard]] inline Wait NextFrame() {
    return {.kind = Wait::Kind::NextFrame};
}
[[nodiscard]] inline Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}
[[nodiscard]] inline Wait Seconds(float seconds) {
    return {.kind = Wait::Kind::Seconds, .seconds = seconds};
}
[[nodiscard]] inline Wait RealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealSeconds, .seconds = seconds};
}
[[nodiscard]] inline Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

/// Work that spans time, written as a coroutine and run by Component::Start. It can `co_await` a Wait,
/// another Sequence, or anything that converts to a Wait.
///
/// Take parameters by value and write sequences as member functions: references and a lambda's captures are
/// gone after the first wait.
class [[nodiscard]] Sequence {
public:
    /// Hands control back to the scheduler, which has been told what to wait for.
    using Yield = std::suspend_always;

    struct promise_type {
        Routine* routine = nullptr;
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        Yield initial_suspend() noexcept { return {}; }
        Yield final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Yield await_transform(Wait wait) const;
        Yield await_transform(Sequence inner) const;
    };

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Scheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Sequence(Coroutine started) : coroutine(started) {}

    Coroutine coroutine;
};

/// Refers to one started sequence, to stop it or to `co_await` its end.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Routine> started) : routine(std::move(started)) {}

    bool IsRunning() const;
    void Stop() const;
    operator Wait() const;

private:
    std::weak_ptr<Routine> routine;
};

}  // namespace engine
