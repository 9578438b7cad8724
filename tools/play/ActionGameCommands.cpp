#include "Finger.h"
#include "Session.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "minigames/framework/InstantiateAt.h"
#include "minigames/whack/WhacPosition.h"

// Whac-a-mole and the rocket game deal at random, so a script cannot name its targets beforehand.

namespace play {
namespace {

using namespace engine;

constexpr double patienceSeconds = 30;
constexpr double secondsBetweenSwings = 0.15;

/// A hole that takes taps and whose dweller will still be up when the hammer lands.
Handle<Collider> HoleShowing(std::string_view state) {
    for (const auto& hole : FindComponents<minigames::WhacPosition>()) {
        const Handle<Animator> animator = hole->Owner().Get<Animator>();
        const Handle<Collider> target = hole->Owner().Get<Collider>();
        const bool isUp = animator->StateProgress() > 0.15f && animator->StateProgress() < 0.7f;
        if (animator->IsInState(state) && isUp && target->IsEnabled()) return target;
    }
    return nullptr;
}

/// Taps the next thief. With `spareChick` it gives up, and answers false, as soon as a chick is up.
bool WhackThief(Session& session, bool spareChick) {
    session.Wait(secondsBetweenSwings);
    for (auto frame = Session::FramesIn(patienceSeconds); frame > 0; --frame) {
        if (spareChick && HoleShowing("ChickUp")) return false;
        if (const Handle<Collider> hole = HoleShowing("NibblerUp")) {
            // So brief a tap that the script goes on before the hammer lands.
            Finger::Numbered(0).Press(session, Camera::Main()->WorldToScreenPoint(hole->WorldCenter()));
            Finger::Numbered(0).Release(session);
            return true;
        }
        session.StepFrame();
    }
    throw Failure("no thief came up");
}

void Whack(Session& session, Arguments& arguments) {
    if (arguments.Accept("until-chick")) {
        while (WhackThief(session, true)) {
        }
    } else {
        for (int left = arguments.Integer(); left > 0; --left) WhackThief(session, false);
    }
}

void DropOnRocket(Session& /*session*/, Arguments& arguments) {
    const Asset<Template> falling("minigames/rocket/Falling/" + arguments.Text());
    const Handle<Object> rocket = Find("Rocket");
    if (!rocket) throw Failure("there is no rocket");
    minigames::InstantiateAt(falling, rocket->GetInChildren<Collider>()->WorldCenter());
}

const CommandRegistration whack("whack COUNT|until-chick", When::Playing, Whack);
const CommandRegistration meet("meet Asteroid|Nugget|Chest|Life", When::Playing, DropOnRocket);

}  // namespace
}  // namespace play
