#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "framework/core/Namespaces.h"

namespace house {
namespace {

/// A bubble of foam on the pet. It survives the first drop of water and pops at the second.
class CheckFoamCollision : public Component, public ParticleListener {
private:
    static constexpr int dropsToPop = 2;
    static constexpr float popSeconds = 0.1f;

    void OnParticleCollision(ParticleSystem& /*source*/) override {
        if (++numberOfCollisions == dropsToPop) RemoveFoam();
    }

    void RemoveFoam() {
        // The water runs on to the foam below.
        Owner().Get<Collider>()->SetEnabled(false);
        Owner().GetInChildren<Animator>()->Play("PenaReverse");
        Owner().DestroyAfter(popSeconds);
    }

    int numberOfCollisions = 0;
};

const ComponentRegistration<CheckFoamCollision> registration;

}  // namespace
}  // namespace house
