#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

/// An event that anyone may raise. A raise calls a snapshot of the handlers, in the order in which they were
/// added, and skips those whose owner is destroyed. Handlers may raise and change the channel.
template <class... Args>
class Channel {
public:
    using Callback = std::function<void(Args...)>;

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Add(const Tracked* owner, Callback callback) {
        Handlers next = HandlersExcept(nullptr);
        next.push_back({owner, owner->Lifetime(), std::move(callback)});
        handlers = std::make_shared<const Handlers>(std::move(next));
    }

    /// Removes every handler that `owner` added.
    void Remove(const Tracked* owner) { handlers = std::make_shared<const Handlers>(HandlersExcept(owner)); }

    void Clear() { handlers.reset(); }

    bool HasHandlers() const { return !HandlersExcept(nullptr).empty(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const Handlers> snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.life.expired()) Guard([&] { handler.callback(args...); });
        }
    }

private:
    struct Handler {
        const Tracked* owner;
        std::weak_ptr<const void> life;
        Callback callback;
    };
    using Handlers = std::vector<Handler>;

    Handlers HandlersExcept(const Tracked* owner) const {
        Handlers kept;
        if (!handlers) return kept;
        for (const Handler& handler : *handlers) {
            if (handler.owner != owner && !handler.life.expired()) kept.push_back(handler);
        }
        return kept;
    }

    std::shared_ptr<const Handlers> handlers;
};

}  // namespace engine
