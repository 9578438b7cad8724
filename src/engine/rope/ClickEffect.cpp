/*
 * Moves one particle effect to each touch that began in this frame and plays it there, keeping the
 * effect's own depth. PlanePoint needs a main camera.
 */
#include "engine/rope/ClickEffect.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rope/PlanePoint.h"

namespace engine {
namespace {

const ComponentRegistration<ClickEffect> registration;

}  // namespace

void ClickEffect::Describe(Schema<ClickEffect>& schema) {
    schema.Required("effect", &ClickEffect::effect);
}

void ClickEffect::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        Object& emitter = effect->Owner();
        emitter.SetPosition(Vec3(PlanePoint(touch.position), emitter.Position().z));
        // Touches that begin together share the one emitter, so each must play before the next
        // moves it.
        effect->Play();
    }
}

}  // namespace engine
