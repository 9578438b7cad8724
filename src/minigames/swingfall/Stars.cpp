/*
 * Counts collected stars and lights as many slots, driven by two static channels that other code
 * raises without knowing the row.
 */
#include "minigames/swingfall/Stars.h"

#include "engine/assets/ComponentRegistration.h"

namespace minigames {
namespace {

const ComponentRegistration<Stars> registration;

}  // namespace

void LightStars(const Object& holder, int count) {
    // With three slots and a count of 2, slots 0 and 1 light up. A count above the number of slots
    // lights them all.
    for (int slot = 0; slot < holder.ChildCount(); ++slot)
        holder.Child(slot).Child(0).SetActive(slot < count);
}

void Stars::OnEnable() {
    starCollectedEvent.Add(this, &Stars::StarCollected);
    resetCollectedStarsEvent.Add(this, &Stars::ResetCollectedStars);
    ResetCollectedStars();
}

void Stars::OnDisable() {
    starCollectedEvent.Clear();
    resetCollectedStarsEvent.Clear();
}

void Stars::StarCollected() {
    LightStars(Owner(), ++staticNumberOfStarsCollected);
}

void Stars::ResetCollectedStars() {
    staticNumberOfStarsCollected = 0;
    LightStars(Owner(), 0);
}

}  // namespace minigames
