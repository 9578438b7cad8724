/*
 * New touches are matched to the collider under them, and the object's name decides whether a
 * cushion blows or a bubble bursts.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/rope/PlanePoint.h"
#include "minigames/swingfall/Airbag.h"
#include "minigames/swingfall/Candy.h"
#include "minigames/swingfall/CutBlocker.h"
#include "minigames/swingfall/SwingfallConstants.h"
#include "minigames/swingfall/SwingfallController.h"

namespace minigames {

/// Passes taps on to the air cushions and to the bubble that carries the candy.
class InteractionController : public Component {
    void OnUpdate() override {
        if (!SwingfallController::TakesPlayInput()) return;
        for (const Touch& touch : Input::Touches()) {
            // A finger that rests on the cushion counts once, not in every frame.
            if (touch.phase != TouchPhase::Began) continue;
            if (const Handle<Collider2D> hit = Physics2D::OverlapPoint(PlanePoint(touch.position)))
                Tap(hit->Owner());
        }
    }

    static void Tap(const Object& object) {
        Log::Info("Interaction Controller target hit {}", object.name);
        if (object.name == SwingfallConstants::airbagActivatorObjName) {
            object.GetInParents<Airbag>()->ActivateAreaEffector();
        } else if (object.name == SwingfallConstants::bubbleObjName) {
            // Candy::EnterBubble makes a bubble a child of the candy, so a bubble that carries
            // nothing finds no candy and the tap does nothing. While a CustomSlider hook is
            // pressed the bubble is kept whole as well.
            const Handle<Candy> candy = object.GetInParents<Candy>();
            if (candy && !CutBlocker::instance->sliderHookIsPressed) candy->PopTheBubble();
        }
    }
};

namespace {

const ComponentRegistration<InteractionController> registration;

}  // namespace
}  // namespace minigames
