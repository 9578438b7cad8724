/*
 * Turns contact with the candy into a timed push by an AreaEffector2D. Waking sets the effector up
 * and leaves it off; each contact then picks the force and, if wanted, the side, restarts the
 * timed sequence that switches the effector on and off, and triggers the animation. Separately,
 * enabling the object starts its movement, and the child boxes may be given a bouncy material on
 * waking. The effector is shared state: the contact handler sets its force and angle, and the
 * sequence its enabled flag.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Listeners.h"
#include "minigames/swingfall/Candy.h"
#include "minigames/swingfall/PieceMotion.h"

namespace minigames {

/// A mat that bounces the candy off its children's boxes, and pushes it out of the zone around them.
class Trampoline : public Component, public ContactListener2D {
public:
    enum class MoveEnum { Static, Move, RotateClockwise, RotateCounterClockwise };

    static void Describe(Schema<Trampoline>& schema) {
        schema.Field("power", &Trampoline::power);
        schema.Field("powerCandyOnly", &Trampoline::powerCandyOnly);
        schema.Field("effectDuration", &Trampoline::effectDuration);
        schema.Field("add2DMaterialToChild", &Trampoline::add2DMaterialToChild);
        schema.Field("material2DBounciness", &Trampoline::material2DBounciness);
        schema.Field("doubleSidedTrampoline", &Trampoline::doubleSidedTrampoline);
        schema.Field("moveType", &Trampoline::moveType);
        schema.Field("endPos", &Trampoline::endPos);
        schema.Field("speed", &Trampoline::speed);
    }

private:
    void OnWake() override {
        areaEffector2D = Owner().Get<AreaEffector2D>();
        areaEffector2D->forceMagnitude = power;
        areaEffector2D->SetEnabled(false);
        // Keeps the content's angle before any contact can change it; DetermineCollisionSide
        // derives both directions from this value.
        forceAngle = areaEffector2D->forceAngle;
        if (add2DMaterialToChild) SetMaterialParameters();
    }

    void OnEnable() override { MoveTrampoline(); }
    void OnTriggerEnter2D(Collider2D& other) override { OnTriggerStay2D(other); }

    void OnTriggerStay2D(Collider2D& other) override {
        const Handle<Candy> candy = Candy::Of(other);
        if (!candy) return;
        // With power 10 and powerCandyOnly 6, a candy in a bubble gets 10 and a bare one 6. When
        // powerCandyOnly is 0, the force set in OnWake stays in use.
        if (powerCandyOnly != 0)
            areaEffector2D->forceMagnitude = candy->IsInBubble() ? power : powerCandyOnly;
        if (doubleSidedTrampoline) DetermineCollisionSide(candy->Owner().Position() - Owner().Position());
        // The old sequence must stop first, or it would switch the effector off in the middle of
        // the new push. With a duration of 0.5, contacts at 0 and 0.3 seconds keep it on until
        // 0.8, not 0.5.
        pushing.Stop();
        pushing = Start(AreaEffectorActivated());
        Owner().Get<Animator>()->SetTrigger("TrampolinePush");
    }

    void SetMaterialParameters() {
        for (const Handle<BoxCollider2D>& box : Owner().GetAllInChildren<BoxCollider2D>()) {
            // Boxes are told apart by name, so a box on the mat itself is left alone, and so is a
            // child that bears the same name.
            if (box->Owner().name != Owner().name) box->material = {0, material2DBounciness};
        }
    }

    void MoveTrampoline() {
        if (moveType == MoveEnum::Move) {
            Start(Shuttle(Owner(), endPos, speed));
        } else if (moveType != MoveEnum::Static) {
            // The sign gives the direction: a speed of 2 is passed as -2 for clockwise and as 2
            // for counterclockwise.
            Start(Turn(Owner(), moveType == MoveEnum::RotateClockwise ? -speed : speed));
        }
    }

    void DetermineCollisionSide(Vec3 toTarget) {
        // The dot product is positive on the side that the mat's up direction points to. With a
        // stored angle of 90, a candy there gives 90 and one on the other side -90; exactly level
        // with the mat, the last angle stays.
        const float side = dot(toTarget, Owner().Up());
        if (side != 0) areaEffector2D->forceAngle = side > 0 ? forceAngle : -forceAngle;
    }

    Sequence AreaEffectorActivated() {
        areaEffector2D->SetEnabled(true);
        co_await Seconds(effectDuration);
        areaEffector2D->SetEnabled(false);
    }

    /// The push on a candy in a bubble, and on a bare one; 0 there makes them the same.
    float power = 0;
    float powerCandyOnly = 0;
    float effectDuration = 0;
    bool add2DMaterialToChild = false;
    float material2DBounciness = 0;
    bool doubleSidedTrampoline = false;
    MoveEnum moveType = MoveEnum::Static;
    Vec2 endPos{0};
    /// When it turns, in degrees per frame.
    float speed = 0;

    Handle<AreaEffector2D> areaEffector2D;
    float forceAngle = 0;
    SequenceHandle pushing;
};

namespace {

const ComponentRegistration<Trampoline> registration;

}  // namespace
}  // namespace minigames
