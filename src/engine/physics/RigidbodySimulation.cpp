/*
 * Mirrors the scene's solid colliders and bodies in a Bullet world, steps it, and writes poses and
 * speeds back. Each step first renews obstacles and movers that no longer match the scene, then
 * runs the substeps, then copies the results to the objects. Lengths are multiplied by the
 * magnification on the way into Bullet and divided by it on the way out, while angles and masses
 * stay as they are. Obstacles and movers refer to the shared space and leave its world in their
 * destructors, so the space must outlive them.
 */
#include "engine/physics/RigidbodySimulation.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// Bullet's tolerances suit things about a metre wide, and an apple in the house is 0.02.
constexpr float magnification = 25;
// Added to each mover by Accelerate, since the Bullet world's own gravity is zero.
constexpr Vec3 gravity{0, -9.81f, 0};
constexpr float maxSpin = 7;
// Bullet multiplies the friction of the two sides, so a contact here gets 0.75 * 0.75 = 0.5625.
constexpr float friction = 0.75f;
/// Gravity is fierce next to things so small: they need shorter steps than frames to come to rest.
constexpr int substeps = 4;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform PoseOf(Vec3 position, Quat rotation) {
    // Bullet's quaternion takes w last, whereas Quat takes it first. Only the position is
    // magnified.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position * magnification));
}

btTransform PoseOf(const Volume& volume) {
    const btMatrix3x3 rows(ToBullet(volume.axes[0]), ToBullet(volume.axes[1]), ToBullet(volume.axes[2]));
    // The matrix is filled row by row, but a volume's axes are the columns of its rotation, hence
    // the transpose.
    return btTransform(rows.transpose(), ToBullet(volume.center * magnification));
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    // In magnified units, so 0.0002 in the scene. It keeps flat boxes and tiny radii from having
    // no thickness.
    constexpr float thinnest = 0.005f;
    const Vec3 halfCore = volume.halfCore * magnification;
    const float radius = std::max(volume.radius * magnification, thinnest);
    if (volume.kind == Volume::Kind::Box)
        return std::make_unique<btBoxShape>(ToBullet(max(halfCore, thinnest)));
    if (halfCore.y == 0) return std::make_unique<btSphereShape>(radius);
    // Bullet's height leaves out the round caps: a magnified half core of 5 and radius of 2 give a
    // height of 10, and 14 from end to end.
    return std::make_unique<btCapsuleShape>(radius, 2 * halfCore.y);
}

// Undoes the object's position and rotation but not its scale, so sizes remain world lengths.
Volume RelativeTo(const Object& object, Volume volume) {
    const Quat turnBack = Inverse(object.Rotation());
    volume.center = turnBack * (volume.center - object.Position());
    for (Vec3& axis : volume.axes) axis = turnBack * axis;
    return volume;
}

/// Allows for the rounding that a trip through the world matrix brings.
bool IsAlike(const Volume& a, const Volume& b) {
    // One percent of the volume's size: for a half core of (3, 0, 4) and no radius, the length is
    // 5 and the slack 0.05.
    const float slack = 0.01f * length(a.halfCore + a.radius);
    const auto isNear = [](Vec3 first, Vec3 second, float most) { return distance(first, second) <= most; };
    return a.kind == b.kind && isNear(a.center, b.center, slack) && isNear(a.halfCore, b.halfCore, slack) &&
           std::abs(a.radius - b.radius) <= slack && isNear(a.axes[0], b.axes[0], 0.01f) &&
           isNear(a.axes[1], b.axes[1], 0.01f);
}

}  // namespace

// Owns the Bullet world and wakes sleepers in it when something beside them appears or goes.
struct RigidbodySimulation::Space {
    Space() {
        world.setGravity({0, 0, 0});
        // Bounds are then refreshed for active objects alone, which suffices because an obstacle
        // is replaced rather than moved.
        world.setForceUpdateAllAabbs(false);
    }

    // Bullet lets resting bodies sleep, and they would hang in the air if their support vanished.
    // The object must be in the world, because its bounds are read from its broadphase entry.
    void WakeAround(const btCollisionObject& object) {
        struct Waker : btBroadphaseAabbCallback {
            bool process(const btBroadphaseProxy* proxy) override {
                static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
                return true;
            }
        } waker;
        const btBroadphaseProxy& bounds = *object.getBroadphaseHandle();
        broadphase.aabbTest(bounds.m_aabbMin, bounds.m_aabbMax, waker);
    }

    // The default pools would reserve megabytes, for thousands of contacts.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    // The world points to the four members before it, so it is declared last and destroyed first.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A collider that the simulation does not move.
class RigidbodySimulation::Obstacle {
public:
    Obstacle(Space& owner, const Volume& solid) : space(owner), volume(solid), shape(MakeShape(solid)) {
        body.setWorldTransform(PoseOf(volume));
        body.setFriction(friction);
        space.world.addRigidBody(&body);
        // Comes after adding the body, which is what gives it bounds in the broadphase.
        space.WakeAround(body);
    }

    ~Obstacle() {
        // Must precede the removal, which gives those bounds up.
        space.WakeAround(body);
        space.world.removeRigidBody(&body);
    }

    // Exact on purpose: the slightest move or resize makes UpdateObstacle build a new obstacle.
    bool Is(const Volume& solid) const { return volume == solid; }

private:
    Space& space;
    Volume volume;
    std::unique_ptr<btCollisionShape> shape;
    // A mass of 0 makes the body static in Bullet.
    btRigidBody body{0, nullptr, shape.get()};
};

/// A body that the simulation moves, with the shape and mass it had when this was made.
class RigidbodySimulation::Mover {
public:
    /// The parts are relative to the body's object.
    Mover(Space& owner, Rigidbody& moved, std::vector<Volume> solidParts)
        : space(owner), component(moved), parts(std::move(solidParts)), mass(moved.mass) {
        BuildShape();
        // Stands in when there are no parts to compute an inertia from.
        btVector3 inertia(mass, mass, mass);
        if (!parts.empty()) compound.calculateLocalInertia(mass, inertia);
        // Bullet would take a mass of 0 to mean a static body.
        body.setMassProps(std::max(mass, 1e-6f), inertia);
        body.setFriction(friction);
        // The linear limit is 0.01 scene units per second, magnified to 0.25. The angular one is
        // in radians, so it is not scaled.
        body.setSleepingThresholds(0.01f * magnification, 0.3f);
        // Needs the center of mass from BuildShape, and must come before the body is added so that
        // its first bounds are in the right place.
        TakePose();
        space.world.addRigidBody(&body);
    }

    ~Mover() {
        space.WakeAround(body);
        space.world.removeRigidBody(&body);
    }

    bool Is(const std::vector<Volume>& solidParts) const {
        return mass == component.mass &&
               std::equal(parts.begin(), parts.end(), solidParts.begin(), solidParts.end(), IsAlike);
    }

    void BeforeStep() {
        const Object& object = component.Owner();
        // The pose differs from the one last remembered only if something other than this mover
        // has set it, and then the scene wins.
        if (object.Position() != lastPosition || object.Rotation() != lastRotation) {
            TakePose();
            body.activate();
        }
        if (component.velocity != Vec3(0) && !body.isActive()) body.activate();
        body.setLinearVelocity(ToBullet(component.velocity * magnification));
        body.setAngularVelocity(ToBullet(component.angularVelocity));
        // The exchange empties the list, so a push acts once.
        for (const Rigidbody::Push& push : std::exchange(component.pushes, {})) Apply(push);

        const int flags = body.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(
            component.detectCollisions ? flags : flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // A threshold of 0 turns the sweep off. Otherwise it starts once a substep's motion
        // exceeds half the inner radius: for a smallest half size of 0.5 in the scene, that is
        // 0.25.
        body.setCcdMotionThreshold(component.continuous ? innerRadius / 2 : 0);
        body.setCcdSweptSphereRadius(innerRadius / 2);
    }

    /// Bullet's own damping cannot be stronger than 1 a second, so drag is applied here, and gravity with it.
    void Accelerate(float seconds) {
        // Speed given to a sleeping body could reach the component in AfterStep and wake the body
        // in the next BeforeStep.
        if (!body.isActive()) return;
        const btVector3 fall = ToBullet(gravity * magnification * (component.useGravity ? seconds : 0));
        // Dividing slows the body without ever reversing it, however strong the drag. With a drag
        // of 2 the fall settles at 9.81 / 2 = 4.905: over 0.005 seconds, (4.905 + 0.04905) / 1.01
        // is 4.905 again.
        body.setLinearVelocity((body.getLinearVelocity() + fall) / (1 + component.drag * seconds));
        btVector3 spin = body.getAngularVelocity() / (1 + component.angularDrag * seconds);
        if (spin.length() > maxSpin) spin *= maxSpin / spin.length();
        body.setAngularVelocity(spin);
    }

    void AfterStep() {
        component.velocity = FromBullet(body.getLinearVelocity()) / magnification;
        component.angularVelocity = FromBullet(body.getAngularVelocity());
        if (!body.isActive()) return;

        const btQuaternion turn = body.getWorldTransform().getRotation();
        const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
        Object& object = component.Owner();
        object.SetRotation(rotation);
        // Bullet places the center of mass, so the turned offset is taken off to find the object's
        // origin.
        object.SetPosition(FromBullet(body.getCenterOfMassPosition()) / magnification -
                           rotation * centerOfMass);
        // Reads the pose back from the object, so that rounding in its setters does not look like
        // a move by code in the next BeforeStep.
        RememberPose();
    }

    bool IsAwake() const { return body.isActive(); }

private:
    void BuildShape() {
        if (parts.empty()) return;
        Vec3 low = parts[0].center;
        Vec3 high = low;
        for (const Volume& part : parts) {
            low = min(low, part.center - part.HalfBounds());
            high = max(high, part.center + part.HalfBounds());
        }
        // The middle of the parts' joint bounds, in scene units and the object's frame: bounds
        // from -1 to 3 give 1.
        centerOfMass = (low + high) / 2.0f;
        const Vec3 halfSize = (high - low) / 2.0f * magnification;
        innerRadius = std::min({halfSize.x, halfSize.y, halfSize.z});

        for (Volume part : parts) {
            // Bullet turns a body about its origin, so the parts are shifted to put the center of
            // mass there.
            part.center -= centerOfMass;
            // The compound keeps only a bare pointer, so the shapes list owns the part and has to
            // outlive it.
            compound.addChildShape(PoseOf(part), shapes.emplace_back(MakeShape(part)).get());
        }
    }

    void TakePose() {
        RememberPose();
        body.setCenterOfMassTransform(PoseOf(lastPosition + lastRotation * centerOfMass, lastRotation));
    }

    void RememberPose() {
        lastPosition = component.Owner().Position();
        lastRotation = component.Owner().Rotation();
    }

    void Apply(const Rigidbody::Push& push) {
        const btVector3 arm = push.point
                                  ? ToBullet(*push.point * magnification) - body.getCenterOfMassPosition()
                                  : btVector3(0, 0, 0);
        body.activate();
        body.applyImpulse(ToBullet(push.impulse * magnification), arm);
        // Angular impulse grows with length squared, as inertia does, so it is scaled by 25 * 25 =
        // 625 and the spin comes out unscaled.
        body.applyTorqueImpulse(ToBullet(push.angularImpulse * magnification * magnification));
    }

    Space& space;
    Rigidbody& component;
    const std::vector<Volume> parts;
    const float mass;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    btRigidBody body{1, nullptr, &compound};
    Vec3 centerOfMass{0};
    float innerRadius = 0;
    Vec3 lastPosition{0};
    Quat lastRotation{1, 0, 0, 0};
};

RigidbodySimulation::RigidbodySimulation() : space(std::make_unique<Space>()) {}
RigidbodySimulation::~RigidbodySimulation() = default;

void RigidbodySimulation::Step(std::span<Collider* const> colliders, std::span<Rigidbody* const> bodies,
                               float seconds) {
    for (const Collider* collider : colliders) UpdateObstacle(*collider);

    std::vector<Mover*> moving;
    for (Rigidbody* body : bodies) {
        if (Mover* mover = UpdateMover(*body)) moving.push_back(mover);
    }
    // Changed obstacles and movers have already woken what they touch, so if all sleep there is
    // nothing to simulate or copy back.
    if (std::none_of(moving.begin(), moving.end(), std::mem_fn(&Mover::IsAwake))) return;

    for (int count = 0; count < substeps; ++count) {
        for (Mover* mover : moving) mover->Accelerate(seconds / substeps);
        // With 0 as the substep limit, Bullet takes one step of just this length instead of saving
        // up time for its fixed steps. A frame of 0.02 seconds gives four of 0.005.
        space->world.stepSimulation(seconds / substeps, 0);
    }
    for (Mover* mover : moving) mover->AfterStep();
}

// The maps are keyed by address, so this must be called before the component is gone. Erasing an
// unknown one does nothing.
void RigidbodySimulation::Forget(const Collider& collider) {
    obstacles.erase(&collider);
}

void RigidbodySimulation::Forget(const Rigidbody& body) {
    movers.erase(&body);
}

void RigidbodySimulation::UpdateObstacle(const Collider& collider) {
    const Handle<Rigidbody> body = collider.Body();
    const Volume volume = collider.WorldVolume();
    // Solid colliders count as obstacles if they have no body or a kinematic one that detects
    // collisions. Those of other bodies belong to a mover's shape, and would collide with it if
    // they were here too.
    if (collider.isTrigger || volume.IsEmpty() || (body && !(body->isKinematic && body->detectCollisions))) {
        Forget(collider);
        return;
    }
    std::unique_ptr<Obstacle>& obstacle = obstacles[&collider];
    if (!obstacle || !obstacle->Is(volume)) obstacle = std::make_unique<Obstacle>(*space, volume);
}

RigidbodySimulation::Mover* RigidbodySimulation::UpdateMover(Rigidbody& body) {
    if (body.isKinematic) {
        Forget(body);
        // Pushes and speed are dropped, so the body starts from rest when it stops being
        // kinematic.
        body.pushes.clear();
        body.velocity = body.angularVelocity = Vec3(0);
        return nullptr;
    }

    std::vector<Volume> parts;
    for (const Handle<Collider>& collider : body.Owner().GetAllInChildren<Collider>()) {
        // A collider below this object may belong to another body nested there, whose own mover
        // then carries it.
        if (!collider->IsActiveAndEnabled() || collider->isTrigger || collider->Body().Get() != &body)
            continue;
        const Volume volume = collider->WorldVolume();
        if (!volume.IsEmpty()) parts.push_back(RelativeTo(body.Owner(), volume));
    }
    std::unique_ptr<Mover>& mover = movers[&body];
    // Replacing the mover loses no speed, because BeforeStep takes it from the component.
    if (!mover || !mover->Is(parts)) mover = std::make_unique<Mover>(*space, body, std::move(parts));
    mover->BeforeStep();
    return mover.get();
}

}  // namespace engine
