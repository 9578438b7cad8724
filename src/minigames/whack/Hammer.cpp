// The hammer and the two kinds of character that it can hit.

#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider.h"
#include "minigames/whack/WhacAMoleController.h"
#include "minigames/whack/WhacPosition.h"

namespace minigames {

/// The trigger of the character that is to be hit. Its first child anchors the hit's effects.
class CorrectWhac : public Component {
public:
    void CorrectHit() const {
        WhacAMoleController::instance->CorrectHitWithHammer(Owner().Child(0));
        const Handle<WhacPosition> hole = Owner().GetInParents<WhacPosition>();
        hole->KnockDown();
        hole->Rest();
    }
};

/// The trigger of the character that is to be spared.
class WrongWhac : public Component {
public:
    void WrongHit() const {
        WhacAMoleController::instance->WrongHitWithHammer();
        Owner().GetInParents<WhacPosition>()->KnockDown();
    }
};

/// The trigger of the hammer's head.
class HammerCollision : public Component, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override {
        const Object& struck = other.Owner();
        Log::Info("{}", struck.name);
        // A swing can outlast the play that it began in.
        if (!WhacAMoleController::instance->IsPlaying()) return;

        if (const Handle<CorrectWhac> correct = struck.Get<CorrectWhac>()) {
            correct->CorrectHit();
        } else if (const Handle<WrongWhac> wrong = struck.Get<WrongWhac>()) {
            wrong->WrongHit();
        }
    }
};

/// A hammer that is made for one swing: it raises dust where it lands, and goes.
class HammerInstance : public Component {
public:
    static void Describe(Schema<HammerInstance>& schema) {
        schema.Required("hammerHitPoint", &HammerInstance::hammerHitPoint);
    }

private:
    static constexpr float fallSeconds = 0.1f;
    static constexpr float reboundSeconds = 0.2f;

    void OnFirstFrame() override { Start(Swing()); }

    Sequence Swing() {
        co_await Seconds(fallSeconds);
        WhacAMoleController::instance->GroundHit(hammerHitPoint->Position());
        Owner().DestroyAfter(reboundSeconds);
    }

    Handle<Object> hammerHitPoint;
};

namespace {

const ComponentRegistration<CorrectWhac> correctRegistration;
const ComponentRegistration<WrongWhac> wrongRegistration;
const ComponentRegistration<HammerCollision> collisionRegistration;
const ComponentRegistration<HammerInstance> instanceRegistration;

}  // namespace
}  // namespace minigames
