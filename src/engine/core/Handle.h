#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// The base of everything that a Handle can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// Expires when this is destroyed.
    std::weak_ptr<const void> Lifetime() const { return life; }

protected:
    /// Makes every handle read as none, ahead of the release of the memory.
    void EndLifetime() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle();

/// A checked reference that owns nothing. It reads as none once its target is destroyed, and using it then
/// throws, which abandons the one callback that tried.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : target(pointer) {
        if (pointer) life = pointer->Lifetime();
    }
    Handle(T& reference) : Handle(&reference) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    /// Null when there is none.
    T* Get() const { return life.expired() ? nullptr : target; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (life.expired()) ThrowEmptyHandle();
        return target;
    }

    explicit operator bool() const { return !life.expired(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace engine
