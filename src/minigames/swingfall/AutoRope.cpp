/*
 * When the candy first enters the circle, its prepared rope object is switched on and the circle's
 * own picture and collider go off. The calls set in the content and the spider's event follow. If
 * asked for, a sequence later switches off one collider inside the rope.
 */
#include "engine/assets/Call.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Listeners.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/swingfall/Candy.h"
#include "minigames/swingfall/Spider.h"

namespace minigames {

/// A circle that throws a rope to the candy when that comes into it, once.
class AutoRope : public Component, public ContactListener2D {
public:
    static void Describe(Schema<AutoRope>& schema) {
        schema.Required("connectedRope", &AutoRope::connectedRope);
        schema.Field("disableFirstNodeCollider", &AutoRope::disableFirstNodeCollider);
        schema.Field("onConnect", &AutoRope::onConnect);
    }

private:
    void OnTriggerEnter2D(Collider2D& other) override {
        const Handle<Candy> candy = Candy::Of(other);
        // A candy already caught by the spider leaves the circle unspent, since ropeSpawned is set
        // only further down.
        if (!candy || candy->spiderCatch || ropeSpawned || !connectedRope) return;
        ropeSpawned = true;
        connectedRope->SetActive(true);
        Owner().Get<SpriteRenderer>()->SetEnabled(false);
        Owner().Get<Collider2D>()->SetEnabled(false);
        for (const Call& call : onConnect) call.Invoke();
        Spider::ropeConnectedEvent.Raise();
        if (disableFirstNodeCollider) Start(DisableFirstNodeCollider());
    }

    Sequence DisableFirstNodeCollider() {
        Log::Info("Disable First Node Collider AutoRope");
        co_await Seconds(0.2f);
        // The rope may have been destroyed during the wait, so the handle is tested again. The
        // rope object needs a first child with a first child of its own that has a collider.
        if (connectedRope) connectedRope->Child(0).Child(0).Get<Collider2D>()->SetEnabled(false);
    }

    Handle<Object> connectedRope;
    bool disableFirstNodeCollider = false;
    std::vector<Call> onConnect;

    bool ropeSpawned = false;
};

namespace {

const ComponentRegistration<AutoRope> registration;

}  // namespace
}  // namespace minigames
