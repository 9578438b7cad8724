/*
 * Carries one object at a time: PickUp records its pose and switches its animator off, and
 * PutBack, called directly or at the end of the gliding Return, restores both.
 */
#include "house/bathroom/HeldItem.h"

#include "engine/animation/Animator.h"

namespace house {
namespace {

constexpr float returnSeconds = 1;

}  // namespace

void HeldItem::PickUp(Object& object) {
    item = object;
    home = Viewpoint::Of(object);
    SetAnimated(false);
}

Sequence HeldItem::Return() {
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / returnSeconds;
        // A share of what is left of the way, so it hurries home and then settles.
        const float share = SmoothStep(0, 1, progress);
        item->SetPosition(Lerp(item->Position(), home.position, share));
        item->SetRotation(Slerp(item->Rotation(), home.rotation, share));
        co_await NextFrame();
    }
    PutBack();
}

void HeldItem::PutBack() {
    if (!item) return;
    home.ApplyTo(*item);
    // SetAnimated goes through item, so it must run before item is cleared.
    SetAnimated(true);
    item = nullptr;
}

// Leaves home untouched, so PutBack still restores the rotation from before the pick-up.
Sequence HeldItem::TurnTo(Quat rotation, float seconds) const {
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / seconds;
        item->SetRotation(Slerp(item->Rotation(), rotation, SmoothStep(0, 1, progress)));
        co_await NextFrame();
    }
}

void HeldItem::SetAnimated(bool animated) const {
    if (const Handle<Animator> animator = item->Get<Animator>()) animator->SetEnabled(animated);
}

}  // namespace house
