/*
 * Turns a click on the Button beside it into a step of the carousel or a press of the action
 * button, and shows its state through an Animator if there is one. It listens to the Button only
 * while enabled. The outcome leaves through static channels, so the button needs no reference to
 * the controller that answers.
 */
#include "customization/dressup/DressUpChannels.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerListener.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/rooms/DressUpUIHelperChannels.h"

namespace customization {

/// Beside a Button of the wardrobe's or the mirror's screen: an arrow of the carousel, or the action button.
class DressUpButton : public Component, public PointerListener {
public:
    enum class NextOrPrevious { Next, Previous, SimpleButton };

    static void Describe(Schema<DressUpButton>& schema) {
        schema.Required("nextOrPrevious", &DressUpButton::nextOrPrevious);
        schema.Field("spawnAnimationSpeed", &DressUpButton::spawnAnimationSpeed);
        schema.Field("animationWithoutSpawn", &DressUpButton::animationWithoutSpawn);
    }

private:
    // The Button must be on the same object, since it is used without a check; the Animator may be
    // missing. It is looked up before the first TellAnimator, which would otherwise drop the
    // parameters or send them to an earlier Animator.
    void OnEnable() override {
        currentButton = Owner().Get<Button>();
        currentButton->clickedEvent.Add(this, &DressUpButton::DressUpButtonAction);
        buttonAnimator = Owner().Get<Animator>();
        if (buttonAnimator) buttonAnimator->speed = spawnAnimationSpeed;
        TellAnimator("WithoutSpawn", animationWithoutSpawn);
        TellAnimator("ButtonDisabled", false);
    }

    void OnDisable() override {
        TellAnimator("ButtonDisabled", true);
        if (currentButton) currentButton->clickedEvent.Remove(this);
    }

    void OnPointerDown(const PointerEvent& /*event*/) override { TellAnimator("ButtonPressed", true); }
    void OnPointerUp(const PointerEvent& /*event*/) override { TellAnimator("ButtonPressed", false); }

    void TellAnimator(std::string_view parameter, bool value) const {
        if (buttonAnimator) buttonAnimator->SetBool(parameter, value);
    }

    // The category is read at the moment of the click, so the same arrows serve whichever category
    // is open. The action button sends none: what it acts on is the item on show, which
    // DressUpChannels describes.
    void DressUpButtonAction() {
        const CategoryType category = house::BedroomChannels::staticCategoryType;
        switch (nextOrPrevious) {
            case NextOrPrevious::Next: return DressUpChannels::viewNextItemEvent.Raise(category);
            case NextOrPrevious::Previous: return DressUpChannels::viewPreviousItemEvent.Raise(category);
            case NextOrPrevious::SimpleButton:
                return house::DressUpUIHelperChannels::buttonSelectedEvent.Raise();
        }
    }

    Handle<Button> currentButton;
    Handle<Animator> buttonAnimator;
    float spawnAnimationSpeed = 1;
    bool animationWithoutSpawn = false;
    NextOrPrevious nextOrPrevious = NextOrPrevious::Next;
};

namespace {

const ComponentRegistration<DressUpButton> registration;

}  // namespace
}  // namespace customization
