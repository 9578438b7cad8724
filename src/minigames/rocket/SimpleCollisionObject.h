#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "minigames/rocket/AsteroidShower.h"

namespace minigames {

/// An asteroid or a reward of the rocket game, which falls straight to its target unless the rocket meets it.
class SimpleCollisionObject : public Component, public TriggerListener {
public:
    static void Describe(Schema<SimpleCollisionObject>& schema);

    /// An asteroid also takes one of its children as its look.
    void SetTarget(Vec3 position, float speed);
    /// Answers whether it has arrived.
    bool MoveToTarget(float deltaTime) const;

    CollisionObjectType collisionObjectType = CollisionObjectType::Asteroid;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    float moveSpeed = 1;
    Vec3 targetPosition{0};
};

}  // namespace minigames
