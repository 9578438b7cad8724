/*
 * Handles taps on a toy's bubbles and turns the toy over when none is left. A press is cast as a
 * ray to find the bubble, whose burst then runs as its own PopItOnClick, so several can overlap.
 * The burst that brings `brojac` up to the size of `allDots` starts RotatePopit, which blocks
 * presses, brings the bubbles back and resets the count. PopItTilt's `objectRotating` is the flag
 * that shuts presses out during the turn.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/NameContains.h"
#include "minigames/popit/PopItTilt.h"

namespace minigames {
namespace {

/// Pops a toy's bubbles. After the last one the toy turns over, and they all stand up again.
class PopItDot3D : public Component, public ColliderPointerListener {
public:
    static void Describe(Schema<PopItDot3D>& schema) {
        schema.Required("dotsHolder", &PopItDot3D::dotsHolder);
        schema.Required("ignoreLayer", &PopItDot3D::ignoreLayer);
    }

    void OnColliderPressed() override {
        constexpr float reach = 100;
        if (Owner().Get<PopItTilt>()->objectRotating) return;
        const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
        const std::optional<RaycastHit> hit = Physics::Raycast(ray, reach, ignoreLayer);
        if (!hit || !NameContains(*hit->object, "Out")) return;
        // A bubble's renderer is off while it bursts, which serves as the mark that it has been
        // tapped. Without this test a second tap would count the bubble twice, and `brojac` could
        // skip past the number that starts the turn.
        const bool isBursting = !hit->object->Get<MeshRenderer>()->IsEnabled();
        if (!isBursting) Start(PopItOnClick(hit->object));
    }

private:
    struct Turn {
        std::string_view trigger;
        const char* state;
    };
    // Used in alternation, so the second turn undoes the first.
    static constexpr Turn turns[] = {{"Rotate", "RotatePopit"}, {"RotateInverse", "InverseRotatePopit"}};
    /// The bubbles stand up this long before a turn ends.
    static constexpr float standUpSeconds = 0.5f;

    void OnFirstFrame() override {
        for (const Handle<Object>& holder : dotsHolder) {
            for (const Handle<Object>& dot : holder->Children()) {
                // Children without a renderer are left out, since they could never be popped and
                // the count would never be reached.
                if (dot->Get<MeshRenderer>()) allDots.push_back(dot);
            }
        }
    }

    Sequence PopItOnClick(Handle<Object> bubble) {
        Log::Info("PopItOnClick : {}", bubble->name);
        const Handle<Animator> burst = bubble->Get<Animator>();
        bubble->Get<MeshRenderer>()->SetEnabled(false);
        burst->SetTrigger("BubbleBurst");
        // The length is asked for only once the burst state has begun, so that the wait fits the
        // burst and not the state before it.
        co_await burst->UntilInState("Bubble_Burst");
        co_await Seconds(burst->StateLength());

        // Switched off before the renderer comes back on, so the popped bubble does not flash up.
        // Activating it is then enough to show it again.
        bubble->SetActive(false);
        bubble->Get<MeshRenderer>()->SetEnabled(true);
        // Counted when the burst ends and not at the tap, so the turn waits for the last burst to
        // finish.
        Log::Info("Brojac = {}TotalNumOfBubbles = {}", ++brojac, allDots.size());
        if (brojac == allDots.size()) Start(RotatePopit(turns[turnsMade++ % 2]));
    }

    Sequence RotatePopit(Turn turn) {
        Log::Info("Rotate popit");
        const Handle<Animator> animator = Owner().Get<Animator>();
        SetTurning(true);
        animator->SetTrigger(turn.trigger);
        co_await animator->UntilInState(turn.state);
        // For a turn of 2 seconds, the bubbles stand up after 1.5 and presses are accepted again
        // after 2.
        co_await Seconds(animator->StateLength() - standUpSeconds);

        EnableDisabledDots();
        co_await Seconds(standUpSeconds);
        SetTurning(false);
        // Nothing can be popped between the bubbles' return and this reset, because presses are
        // refused until the turn ends.
        brojac = 0;
    }

    // While the animation turns the toy, physics neither moves it nor reports collisions for it.
    // The three settings have to change together, or the toy would stay stuck or untappable after
    // the turn.
    void SetTurning(bool turning) const {
        Owner().Get<PopItTilt>()->objectRotating = turning;
        Owner().Get<Rigidbody>()->isKinematic = turning;
        Owner().Get<Rigidbody>()->detectCollisions = !turning;
    }

    void EnableDisabledDots() const {
        for (const Handle<Object>& dot : allDots) dot->SetActive(true);
    }

    std::vector<Handle<Object>> dotsHolder;
    /// The layers that a pop can hit.
    LayerMask ignoreLayer;

    std::vector<Handle<Object>> allDots;
    /// The bubbles popped since the last turn.
    size_t brojac = 0;
    size_t turnsMade = 0;
};

const ComponentRegistration<PopItDot3D> registration;

}  // namespace
}  // namespace minigames
