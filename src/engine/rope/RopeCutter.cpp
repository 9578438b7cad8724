/*
 * Turns the movement of each touch into a stroke on the xy plane and tries it on the ropes that
 * are still whole, then moves the trail to the pointer while that is held.
 */
#include "engine/rope/RopeCutter.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/render/TrailRenderer.h"
#include "engine/rope/PlanePoint.h"
#include "engine/rope/Rope.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const ComponentRegistration<RopeCutter> registration;

}  // namespace

void RopeCutter::Describe(Schema<RopeCutter>& schema) {
    schema.Field("trail", &RopeCutter::trail);
    schema.Field("onCut", &RopeCutter::onCut);
}

void RopeCutter::OnLateUpdate() {
    for (const Touch& touch : Input::Touches()) {
        // A finger that has just come down has no stroke behind it yet.
        if (touch.phase != TouchPhase::Began && touch.delta != Vec2(0))
            CutAlong(PlanePoint(touch.position - touch.delta), PlanePoint(touch.position));
    }
    if (!trail || !Input::PointerIsHeld()) return;
    Object& pen = trail->Owner();
    pen.SetPosition(Vec3(PlanePoint(Input::PointerPosition()), pen.Position().z));
    // Cleared after the move, so that a new stroke does not join up with the last one.
    if (Input::PointerWentDown()) trail->Clear();
}

void RopeCutter::CutAlong(Vec2 from, Vec2 to) {
    for (const Handle<Rope>& rope : FindComponents<Rope>()) {
        const std::optional<int> link = rope->ropeIsCut ? std::nullopt : rope->LinkCrossedBy(from, to);
        if (!link) continue;
        cuttingEvent.Raise(rope->Owner().name);
        // Only successful cuts count: with three calls, the fourth cut invokes the first again.
        if (rope->Cut(*link) && !onCut.empty()) onCut[cutCount++ % onCut.size()].Invoke();
    }
}

}  // namespace engine
