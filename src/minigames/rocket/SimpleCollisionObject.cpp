/*
 * Moves one pooled asteroid or reward and reports when it meets the rocket.
 * SimpleAsteroidsController calls SetTarget for each fall and MoveToTarget in each frame of active
 * play. The object does not put itself back: the controller does so after an arrival or a hit.
 */
#include "minigames/rocket/SimpleCollisionObject.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "minigames/rocket/SimpleAsteroidsController.h"

namespace minigames {
namespace {

const ComponentRegistration<SimpleCollisionObject> registration;

constexpr float arrivalDistance = 0.02f;
constexpr float fastestTumble = 0.8f;

}  // namespace

void SimpleCollisionObject::Describe(Schema<SimpleCollisionObject>& schema) {
    schema.Required("collisionObjectType", &SimpleCollisionObject::collisionObjectType);
}

void SimpleCollisionObject::SetTarget(Vec3 position, float speed) {
    targetPosition = position;
    moveSpeed = speed;
    if (collisionObjectType != CollisionObjectType::Asteroid) return;

    const int look = Random::Range(0, Owner().ChildCount());
    // Goes through all children, so the look of the previous fall is switched off as the new one
    // comes on.
    for (int index = 0; index < Owner().ChildCount(); ++index) Owner().Child(index).SetActive(index == look);
}

bool SimpleCollisionObject::MoveToTarget(float deltaTime) const {
    Owner().SetPosition(MoveTowards(Owner().Position(), targetPosition, moveSpeed * deltaTime));
    return distance(Owner().Position(), targetPosition) < arrivalDistance;
}

// For every fall, as the animator forgets its parameters while it lies in the pool.
void SimpleCollisionObject::OnEnable() {
    if (const Handle<Animator> animator = Owner().Get<Animator>()) {
        animator->SetFloat("AnimSpeed", Random::Range(-fastestTumble, fastestTumble));
    }
}

void SimpleCollisionObject::OnTriggerEnter(Collider& other) {
    // The rocket is recognised by its object's name alone, so renaming that object in the scene
    // would end all hits.
    if (other.Owner().name == "ROCKET") SimpleAsteroidsController::instance->ObjectHitRocket(*this);
}

}  // namespace minigames
