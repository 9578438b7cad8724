/*
 * Turns presses, drags and releases into lists of calls bound by content, each list invoked in its
 * order and without the event's data.
 */
#include "engine/ui/PointerCalls.h"

#include "engine/assets/ComponentRegistration.h"

namespace engine {
namespace {

const ComponentRegistration<PointerCalls> registration;

}  // namespace

void PointerCalls::Describe(Schema<PointerCalls>& schema) {
    schema.Field("onPress", &PointerCalls::onPress);
    schema.Field("onDrag", &PointerCalls::onDrag);
    schema.Field("onRelease", &PointerCalls::onRelease);
}

void PointerCalls::OnPointerDown(const PointerEvent& /*event*/) {
    for (const Call& call : onPress) call.Invoke();
}

void PointerCalls::OnDrag(const PointerEvent& /*event*/) {
    for (const Call& call : onDrag) call.Invoke();
}

// Also runs when an ancestor takes the press over as a drag, so it does not prove a tap.
void PointerCalls::OnPointerUp(const PointerEvent& /*event*/) {
    for (const Call& call : onRelease) call.Invoke();
}

}  // namespace engine
