/*
 * Takes a component through waking, enabling and disabling, and passes its sequences and delayed
 * calls on to the current world's scheduler. Synchronize compares the flags with the state of the
 * object and runs only the steps that are due, so a repeated call without a change does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabledFlag = value;
    // Before there is an owner, only the flag is kept.
    if (ownerObject) Synchronize();
}

SequenceHandle Component::Start(Sequence sequence, std::string_view name) {
    if (!ownerObject->IsActive()) return {};
    return World::Current().scheduler->Start(*this, std::move(sequence), name);
}

void Component::Stop(std::string_view name) {
    World::Current().scheduler->Stop(*this, name);
}

void Component::StopAllSequences() {
    World::Current().scheduler->Stop(*this, std::nullopt);
}

bool Component::IsRunning(std::string_view name) const {
    return World::Current().scheduler->IsRunning(*this, name);
}

void Component::CallAfter(float seconds, std::function<void()> call, std::string_view name) {
    World::Current().scheduler->AddCall(*this, seconds, std::nullopt, std::move(call), name);
}

void Component::CallRepeating(float firstSeconds, float everySeconds, std::function<void()> call,
                              std::string_view name) {
    World::Current().scheduler->AddCall(*this, firstSeconds, everySeconds, std::move(call), name);
}

void Component::CancelCalls(std::string_view name) {
    World::Current().scheduler->CancelCalls(*this, name);
}

void Component::CancelAllCalls() {
    World::Current().scheduler->CancelCalls(*this, std::nullopt);
}

bool Component::IsCallPending(std::string_view name) const {
    return World::Current().scheduler->IsCallPending(*this, name);
}

void Component::Synchronize() {
    if (ownerObject->IsActive() && !hasWoken) {
        // Set before the call, so that an OnWake that leads back here does not run twice.
        hasWoken = true;
        Guard([this] { OnWake(); });
    }
    // Checked after OnWake, which may itself have disabled the component.
    if (isLive == IsActiveAndEnabled()) return;

    // Flipped before the hook runs, so an OnEnable that disables its own component gets its
    // OnDisable.
    isLive = !isLive;
    if (isLive && !isInUpdateList) {
        isInUpdateList = true;
        World::Current().updateList.push_back(this);
    }
    Guard([this] { isLive ? OnEnable() : OnDisable(); });
}

}  // namespace engine
