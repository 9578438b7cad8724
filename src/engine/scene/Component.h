#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Channel.h"
#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Time.h"

namespace engine {

template <class T>
class Schema;

/// One behaviour of an Object. A subclass overrides the steps it needs, lists its content fields and
/// operations in `static void Describe(Schema<T>&)`, and has a ComponentRegistration in its source file.
class Component : public Tracked {
public:
    /// The object that this is part of. Not yet there in the constructor.
    Object& Owner() const { return *ownerObject; }

    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabledFlag && ownerObject->IsActive(); }

    /// Runs `sequence` at once up to its first wait. It ends when the object is deactivated or destroyed, and
    /// does not start on an inactive object.
    SequenceHandle Start(Sequence sequence, std::string_view name = {});
    /// Stops all of this component's sequences of that name. One that stops itself runs on to its next wait.
    void Stop(std::string_view name);
    void StopAllSequences();
    bool IsRunning(std::string_view name) const;

    /// Delayed calls count game time, survive deactivation and stack. They end when cancelled or destroyed.
    void CallAfter(float seconds, std::function<void()> call, std::string_view name = {});
    void CallRepeating(float firstSeconds, float everySeconds, std::function<void()> call,
                       std::string_view name = {});
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

protected:
    /// The content's values are read, but not yet its references. Also runs on inactive objects: this is
    /// where a component makes objects that content may refer to.
    virtual void OnBuilt() {}
    /// Once, when the object first becomes active.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    /// Before each step of the physics; not at time scale 0.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After sequences and animation.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;
    friend class TemplateBuilder;

    /// Runs the wake, enable or disable steps that the flags call for.
    void Synchronize();

    Object* ownerObject = nullptr;
    bool enabledFlag = true;
    bool hasWoken = false;
    bool hasHadFirstFrame = false;
    /// Between OnEnable and OnDisable.
    bool isLive = false;
    bool isInUpdateList = false;
};

}  // namespace engine
