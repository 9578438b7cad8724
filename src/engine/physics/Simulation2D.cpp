/*
 * Keeps a Box2D world matched to the 2D bodies and colliders, and moves the bodies' objects by it.
 * A step synchronizes, applies effectors and pushes, runs the substeps, moves the objects and then
 * reports contacts; synchronizing also works by itself, for queries. Colliders without a body hang
 * on one shared static body, the scenery. Changes of shape are passed on by two marks: a mover's
 * mass of 0 asks for its mass to be worked out again, and solidsChanged asks for all bodies to be
 * woken.
 */
#include "engine/physics/Simulation2D.h"

#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine {
namespace {

/// Ropes are long chains of light nodes that carry something heavy, which takes short steps to solve.
constexpr int substeps = 4;
// Per substep, so a whole step makes 4 * 12 = 48 velocity passes.
constexpr int velocityIterations = 12;
constexpr int positionIterations = 6;
constexpr Vec3 zAxis{0, 0, 1};

b2BodyType TypeInBox2D(BodyType2D type) {
    if (type == BodyType2D::Dynamic) return b2_dynamicBody;
    return type == BodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// Allows for the rounding that a trip through the world matrix brings.
bool IsAlike(const Outline2D& a, const Outline2D& b) {
    constexpr float slack = 0.001f;
    const auto isNear = [](Vec2 first, Vec2 second) { return distance(first, second) < slack; };
    return std::abs(a.radius - b.radius) < slack &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(), isNear);
}

/// Box2D welds corners that are close together, and aborts if that leaves no polygon.
bool SpansTriangle(const std::vector<Vec2>& points) {
    for (const Vec2& a : points) {
        for (const Vec2& b : points) {
            const Vec2 along = Normalized(b - a);
            const auto isOffTheLine = [&](Vec2 c) {
                // The cross product with a unit vector is c's distance from the line through a and
                // b. The first test rejects pairs too close together to give a direction.
                return distance(a, b) > b2_linearSlop &&
                       std::abs(b2Cross(ToBox2D(along), ToBox2D(c - a))) > b2_linearSlop;
            };
            if (std::any_of(points.begin(), points.end(), isOffTheLine)) return true;
        }
    }
    return false;
}

b2Fixture* MakeFixture(b2Body& body, const Outline2D& outline, Collider2D& collider) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    // A positive radius makes a circle around the first point, and any further points are ignored.
    if (outline.radius > 0) {
        circle.m_p = ToBox2D(outline.points.front());
        circle.m_radius = outline.radius;
        definition.shape = &circle;
    } else if (SpansTriangle(outline.points)) {
        std::vector<b2Vec2> corners;
        corners.reserve(outline.points.size());
        for (const Vec2& point : outline.points) corners.push_back(ToBox2D(point));
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        definition.shape = &polygon;
    } else {
        // The shape then stays listed without a fixture, and queries pass it over.
        return nullptr;
    }
    definition.isSensor = collider.isTrigger;
    definition.friction = collider.material.friction;
    definition.restitution = collider.material.bounciness;
    // The total is set later, so triggers weigh in only on a body that has nothing solid.
    definition.density = collider.isTrigger ? 0.001f : 1;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // Box2D copies the shape, so the local ones may go out of scope.
    return body.CreateFixture(&definition);
}

bool HasSameMake(const b2Fixture& fixture, const Collider2D& collider) {
    return fixture.IsSensor() == collider.isTrigger && fixture.GetFriction() == collider.material.friction &&
           fixture.GetRestitution() == collider.material.bounciness;
}

}  // namespace

void Simulation2D::Step() {
    if (movers.empty() && contacts.IsEmpty()) return;

    Synchronize();
    contacts.ApplyEffectors();
    ApplyPushes();
    // Box2D would otherwise clear forces after the first substep, and a force would act for only a
    // quarter of the step.
    space.SetAutoClearForces(false);
    for (int count = 0; count < substeps; ++count)
        space.Step(Time::Delta() / substeps, velocityIterations, positionIterations);
    space.ClearForces();
    MoveObjects();
    contacts.Report(space);
}

// The order matters: outlines are converted with the bodies' poses, so bodies come first, and new
// fixtures alter a body's mass, so masses come last.
void Simulation2D::Synchronize() {
    for (Mover& mover : movers) SynchronizeBody(mover);
    for (Shape& shape : shapes) SynchronizeShape(shape);
    for (Mover& mover : movers) SynchronizeMass(mover);
    // A resting body may have lost its support or gained a neighbour, and asleep it would not
    // react.
    if (std::exchange(solidsChanged, false)) {
        for (const Mover& mover : movers) mover.body->SetAwake(true);
    }
}

b2Body& Simulation2D::BodyOf(Rigidbody2D& component) {
    Mover*& mover = moversByComponent[&component];
    if (!mover) {
        const b2BodyDef definition;
        // The map keeps the address of this element, so movers must be a container that never
        // relocates its elements.
        mover = &movers.emplace_back(Mover{&component, space.CreateBody(&definition)});
        TakePose(*mover);
    }
    // Done for existing bodies too, so the caller gets one that matches its component.
    SynchronizeBody(*mover);
    return *mover->body;
}

void Simulation2D::Add(Collider2D& collider) {
    // The fixture is made by the next Synchronize.
    shapes.push_back({&collider});
}

void Simulation2D::Remove(Collider2D& collider) {
    const auto shape = std::find_if(shapes.begin(), shapes.end(),
                                    [&](const Shape& each) { return each.collider == &collider; });
    if (shape == shapes.end()) return;
    DropFixture(*shape);
    shapes.erase(shape);
}

void Simulation2D::Remove(Rigidbody2D& component) {
    const auto entry = moversByComponent.extract(&component);
    if (!entry) return;
    b2Body* body = entry.mapped()->body;
    // Destroying the body frees its fixtures, so shapes must let go of them first. Shapes still
    // listed get a new fixture, on the scenery or another body, at the next Synchronize.
    for (Shape& shape : shapes) {
        if (shape.fixture && shape.fixture->GetBody() == body) DropFixture(shape);
    }
    space.DestroyBody(body);
    movers.remove_if([&](const Mover& mover) { return mover.component == &component; });
}

void Simulation2D::TakePose(Mover& mover) {
    const Object& object = mover.component->Owner();
    mover.position = object.Position();
    mover.rotation = object.Rotation();

    // Joints count whole turns, so the new angle is the one nearest to the old.
    const Vec3 right = object.Right();
    const float oldAngle = mover.body->GetAngle();
    // In degrees, with an old angle of 350 and a new heading of 10, the remainder of -340 by 360
    // is 20, so the angle becomes 370.
    const float angle = oldAngle + std::remainder(std::atan2(right.y, right.x) - oldAngle, 2 * pi);
    // What is left of the rotation without the turn about z. Box2D cannot hold it, so MoveObjects
    // puts it back.
    mover.tilt = AngleAxis(-Degrees(angle), zAxis) * mover.rotation;
    mover.body->SetTransform(ToBox2D(mover.position), angle);

    mover.body->SetAwake(true);
    for (b2JointEdge* edge = mover.body->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    // Moving a solid body may take away what others rest on, while moving a trigger cannot.
    for (const b2Fixture* fixture = mover.body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        solidsChanged |= !fixture->IsSensor();
}

void Simulation2D::SynchronizeBody(Mover& mover) {
    const Rigidbody2D& component = *mover.component;
    const Object& object = component.Owner();
    b2Body& body = *mover.body;
    if (object.Position() != mover.position || object.Rotation() != mover.rotation) TakePose(mover);

    if (body.GetType() != TypeInBox2D(component.bodyType) ||
        body.IsFixedRotation() != component.freezeRotation) {
        body.SetType(TypeInBox2D(component.bodyType));
        body.SetFixedRotation(component.freezeRotation);
        // Both setters make Box2D recompute the mass from the fixtures, so the component's mass
        // has to be applied again.
        ShapeChanged(body, true);
    }
    if (body.GetGravityScale() != component.gravityScale) body.SetAwake(true);
    body.SetGravityScale(component.gravityScale);
    body.SetLinearDamping(component.drag);
    body.SetAngularDamping(component.angularDrag);
    // Box2D wakes a body for a speed other than zero, so writing zero here lets a sleeper sleep
    // on.
    body.SetLinearVelocity(ToBox2D(component.velocity));
    body.SetAngularVelocity(component.freezeRotation ? 0 : Radians(component.angularVelocity));
}

void Simulation2D::SynchronizeShape(Shape& shape) {
    if (!scenery) {
        const b2BodyDef definition;
        scenery = space.CreateBody(&definition);
    }
    Collider2D& collider = *shape.collider;
    const auto mover = moversByComponent.find(collider.Body().Get());
    b2Body& body = mover == moversByComponent.end() ? *scenery : *mover->second->body;

    Outline2D outline = collider.WorldOutline();
    // In the body's own frame, an outline that merely moves along with its body stays alike and
    // keeps its fixture.
    for (Vec2& point : outline.points) point = FromBox2D(body.GetLocalPoint(ToBox2D(point)));
    if (shape.fixture && shape.fixture->GetBody() == &body && HasSameMake(*shape.fixture, collider) &&
        IsAlike(outline, shape.outline))
        return;

    DropFixture(shape);
    shape.fixture = MakeFixture(body, outline, collider);
    shape.outline = std::move(outline);
    if (shape.fixture) ShapeChanged(body, !collider.isTrigger);
}

void Simulation2D::SynchronizeMass(Mover& mover) {
    const float mass = std::max(mover.component->mass, 0.0001f);
    // The stored mass is at least 0.0001, so the 0 left by ShapeChanged never matches and forces
    // the work below.
    if (std::exchange(mover.mass, mass) == mass) return;

    // The shapes say how the mass is spread, and the component how much there is.
    b2Body& body = *mover.body;
    body.ResetMassData();
    b2MassData data{};
    body.GetMassData(&data);
    const bool canTurn = data.mass > 0 && !body.IsFixedRotation();
    // Inertia scales with mass: shapes that weigh 4 with an inertia of 8 give 4 for a component
    // mass of 2.
    data.I = canTurn ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body.SetMassData(&data);
    // Box2D adjusts the velocity of a spinning body when its center of mass shifts, so the
    // component's is set again.
    body.SetLinearVelocity(ToBox2D(mover.component->velocity));
}

void Simulation2D::DropFixture(Shape& shape) {
    if (!shape.fixture) return;
    b2Body& body = *shape.fixture->GetBody();
    // Asks the fixture whether it is a sensor, so it has to run before the fixture is destroyed.
    ShapeChanged(body, !shape.fixture->IsSensor());
    body.DestroyFixture(std::exchange(shape.fixture, nullptr));
}

// The scenery has no mover, so a change to it sets at most the solid mark.
void Simulation2D::ShapeChanged(b2Body& body, bool isSolid) {
    solidsChanged |= isSolid;
    for (Mover& mover : movers) {
        if (mover.body == &body) mover.mass = 0;
    }
}

void Simulation2D::ApplyPushes() {
    for (const Mover& mover : movers) {
        const Vec2 impulse = std::exchange(mover.component->pendingImpulse, Vec2(0));
        const Vec2 force = std::exchange(mover.component->pendingForce, Vec2(0));
        // Applying a push wakes the body, so zero ones are skipped to let it sleep.
        if (impulse != Vec2(0)) mover.body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
        if (force != Vec2(0)) mover.body->ApplyForceToCenter(ToBox2D(force), true);
    }
}

void Simulation2D::MoveObjects() {
    // Bodies are enabled parents first, so one that hangs below another is put back after its parent has
    // moved.
    for (Mover& mover : movers) {
        const b2Body& body = *mover.body;
        Rigidbody2D& component = *mover.component;
        component.velocity = FromBox2D(body.GetLinearVelocity());
        component.angularVelocity = Degrees(body.GetAngularVelocity());
        // Such a body has no motion of its own to write back, and doing so would undo a move that
        // its parent has just made.
        const bool isCarried = body.GetType() != b2_dynamicBody && component.velocity == Vec2(0) &&
                               component.angularVelocity == 0;
        if (isCarried || !body.IsAwake()) continue;

        Object& object = component.Owner();
        // Box2D knows only x and y, so z comes from the pose last taken from the object.
        object.SetPosition(Vec3(FromBox2D(body.GetPosition()), mover.position.z));
        object.SetRotation(AngleAxis(Degrees(body.GetAngle()), zAxis) * mover.tilt);
        // Remembers the pose as the object returns it, so that rounding does not pass for a move
        // by code at the next Synchronize.
        mover.position = object.Position();
        mover.rotation = object.Rotation();
    }
}

}  // namespace engine
