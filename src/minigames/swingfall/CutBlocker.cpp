/*
 * While a held pointer has touched a blocking object, the ropes cannot be cut and the trail is
 * off. OnUpdate keeps the started flag and starts PreventCut, which waits for that flag to fall
 * before it allows cutting again.
 */
#include "minigames/swingfall/CutBlocker.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/rope/PlanePoint.h"
#include "engine/rope/Rope.h"
#include "engine/scene/World.h"
#include "minigames/swingfall/SwingfallConstants.h"

namespace minigames {
namespace {

const ComponentRegistration<CutBlocker> registration;

void SetTrailEmitting(bool emitting) {
    if (const Handle<TrailRenderer> trail = FindComponent<TrailRenderer>()) trail->emitting = emitting;
}

}  // namespace

void CutBlocker::Describe(Schema<CutBlocker>& schema) {
    schema.Required("RopesContainer", &CutBlocker::ropesContainer);
}

bool CutBlocker::BlocksCutting(const Object& touched) {
    using Names = SwingfallConstants;
    return touched.name == Names::bubbleObjName || touched.name == Names::candyObjName ||
           touched.name == Names::hookObjName || touched.name == Names::firstNodeObjName;
}

void CutBlocker::OnWake() {
    // An instance still in use wins and the newcomer removes itself; a switched-off one is
    // replaced.
    if (instance && instance->IsActiveAndEnabled()) return Owner().Destroy();
    instance = this;
}

void CutBlocker::OnUpdate() {
    if (!Input::PointerIsHeld()) {
        started = false;
    } else if (!started) {
        // Tested each frame until a blocking object is hit, so a finger that slides onto the candy
        // is caught too.
        const Handle<Collider2D> hit = Physics2D::OverlapPoint(PlanePoint(Input::PointerPosition()));
        if (!hit || !BlocksCutting(hit->Owner())) return;
        // Must be set before the sequence starts, which would otherwise find nothing to wait for.
        // An earlier sequence is stopped so that it cannot allow cutting during this press.
        started = true;
        preventing.Stop();
        preventing = Start(PreventCut());
    }
}

// The trail belongs to the scene, and would stay off if the level went from under a finger.
void CutBlocker::OnDisable() {
    if (started) SetTrailEmitting(true);
}

Sequence CutBlocker::PreventCut() {
    AllowCutting(false);
    co_await Until([this] { return !started; });
    // The finger may still have moved in the frame in which it was lifted.
    co_await EndOfFrame();
    AllowCutting(true);
}

void CutBlocker::AllowCutting(bool allowed) const {
    for (const Handle<Rope>& rope : ropesContainer->GetAllInChildren<Rope>()) rope->cuttable = allowed;
    SetTrailEmitting(allowed);
}

}  // namespace minigames
