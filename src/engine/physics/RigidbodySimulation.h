#pragma once

#include <map>
#include <memory>
#include <span>

namespace engine {

class Collider;
class Rigidbody;

/// Moves the 3D bodies, with Bullet. Before each step it brings its own copy of the scene up to date, so the
/// components need not tell it of any change but their end.
class RigidbodySimulation {
public:
    RigidbodySimulation();
    ~RigidbodySimulation();

    void Step(std::span<Collider* const> colliders, std::span<Rigidbody* const> bodies, float seconds);
    void Forget(const Collider& collider);
    void Forget(const Rigidbody& body);

private:
    struct Space;
    class Obstacle;
    class Mover;

    void UpdateObstacle(const Collider& collider);
    /// Null for a kinematic body.
    Mover* UpdateMover(Rigidbody& body);

    std::unique_ptr<Space> space;
    std::map<const Collider*, std::unique_ptr<Obstacle>> obstacles;
    std::map<const Rigidbody*, std::unique_ptr<Mover>> movers;
};

}  // namespace engine
