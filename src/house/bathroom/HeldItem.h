#pragma once

#include "engine/scene/Sequence.h"
#include "framework/scenes/CameraGlide.h"

namespace house {

/// The soap, shower or toothbrush in the player's hand, from being picked up until it is back in its place.
/// Its own animator rests meanwhile.
class HeldItem {
public:
    /// Nothing is held and nothing is on its way back.
    bool IsFree() const { return !item; }
    Object& Item() const { return *item; }

    void PickUp(Object& object);
    /// Brings it back in a second.
    Sequence Return();
    /// Brings it back at once.
    void PutBack();

    /// Swings it to that rotation.
    Sequence TurnTo(Quat rotation, float seconds) const;

private:
    void SetAnimated(bool animated) const;

    Handle<Object> item;
    Viewpoint home;
};

}  // namespace house
