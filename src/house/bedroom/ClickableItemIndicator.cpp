/*
 * While enabled, listens on a bedroom channel. Each raise starts a sequence that sets an integer
 * parameter of the animator on the same object, waits, and sets it back to 0.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "house/bedroom/BedroomChannels.h"

namespace house {

/// Beside the wardrobe's animator: has it hint, now and then, that it can be tapped.
class ClickableItemIndicator : public Component {
public:
    static void Describe(Schema<ClickableItemIndicator>& schema) {
        schema.Required("animParameterName", &ClickableItemIndicator::animParameterName);
        schema.Required("animId", &ClickableItemIndicator::animId);
    }

private:
    void OnEnable() override {
        BedroomChannels::clickableItemIndecatorEvent.Add(this, [this] { Start(Indicate()); });
    }

    void OnDisable() override { BedroomChannels::clickableItemIndecatorEvent.Remove(this); }

    Sequence Indicate() {
        const Handle<Animator> animator = Owner().Get<Animator>();
        animator->SetInt(animParameterName, animId);
        // Without this wait the two writes would follow each other at once, and animId would be
        // overwritten before the animator had time to act on it.
        co_await Seconds(animator->TransitionSeconds());
        animator->SetInt(animParameterName, 0);
    }

    std::string animParameterName;
    int animId = 0;
};

namespace {

const ComponentRegistration<ClickableItemIndicator> registration;

}  // namespace
}  // namespace house
