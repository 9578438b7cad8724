/*
 * Brings a tree up to date in two passes, first the arrangers from the leaves up, then the anchors
 * from the root down.
 */
#include "engine/ui/Arrange.h"

#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// An arranger may size its own rectangle, so children run before the parent that measures them. An
// inactive child is skipped with all below it.
void RunArrangers(Object& object) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (object.Child(index).IsActiveSelf()) RunArrangers(object.Child(index));
    }
    for (const auto& component : object.Components()) {
        auto* arranger = dynamic_cast<Arranger*>(component.get());
        if (arranger && component->IsEnabled()) arranger->Arrange();
    }
}

void FollowAnchors(Object& object) {
    if (const Handle<UiRect> rect = object.Get<UiRect>()) rect->FollowAnchor();
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (object.Child(index).IsActiveSelf()) FollowAnchors(object.Child(index));
    }
}

}  // namespace

void ArrangeTree(Object& root) {
    RunArrangers(root);
    FollowAnchors(root);
}

}  // namespace engine
