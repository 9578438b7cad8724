#pragma once

#include "engine/scene/World.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// The base of a manager of which there is one: the one that woke last. A subclass that overrides OnWake
/// calls this one's first.
template <class T>
class Singleton : public Component {
public:
    /// Searches the scene when no live manager has registered, and may still yield none.
    static Handle<T> Instance() {
        if (!_instance && World::Exists()) _instance = FindComponent<T>();
        return _instance;
    }

    /// These three never search.
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static Handle<T> TryGetInstance() { return _instance; }
    static Handle<T> Current() { return _instance; }

protected:
    void OnWake() override { InitializeSingleton(); }
    virtual void InitializeSingleton() { _instance = static_cast<T*>(this); }

private:
    static inline Handle<T> _instance;
};

}  // namespace framework
