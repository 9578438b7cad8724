/*
 * Passes a button's clicks on to the action dispatcher and its presses on to an animator. Enabling
 * fetches the button and the animator beside the component and subscribes to the click. A click
 * then goes through ButtonAction, which drops it while the game is blocked and otherwise hands it
 * to DispatchButtonAction. Pointer events go through ShowPressed and do not meet those checks, so
 * a button still animates when its action is blocked.
 */
#include "framework/ui/ButtonController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/ButtonDispatch.h"

namespace framework {
namespace {

const ComponentRegistration<ButtonController> registration;

}  // namespace

void ButtonController::Describe(Schema<ButtonController>& schema) {
    schema.Field("buttonActions", &ButtonController::buttonActions);
    schema.Field("withoutAction", &ButtonController::withoutAction);
    schema.Field("animationWithoutSpawn", &ButtonController::animationWithoutSpawn);
    schema.Field("spawnAnimationSpeed", &ButtonController::spawnAnimationSpeed);
    schema.Operation("ButtonAction", &ButtonController::ButtonAction);
    schema.Operation("PlayCoinsShopOpenSound", &ButtonController::PlayCoinsShopOpenSound);
    schema.Operation("PlayCandyShopOpenSound", &ButtonController::PlayCandyShopOpenSound);
}

void ButtonController::OnEnable() {
    currentButton = Owner().Get<Button>();
    buttonAnimator = Owner().Get<Animator>();
    // An animator that merely idles the button has none of the parameters.
    if (buttonAnimator && !buttonAnimator->HasParameter("ButtonPressed")) buttonAnimator = nullptr;
    if (buttonAnimator) {
        buttonAnimator->speed = spawnAnimationSpeed;
        buttonAnimator->SetBool("WithoutSpawn", animationWithoutSpawn);
        buttonAnimator->SetBool("ButtonDisabled", false);
        buttonAnimator->SetBool("ButtonReleased", false);
    }
    // The lambda captures this, so buttonActions is read at each click and not fixed here.
    if (!withoutAction) currentButton->clickedEvent.Add(this, [this] { ButtonAction(buttonActions); });
}

void ButtonController::OnDisable() {
    if (buttonAnimator) {
        buttonAnimator->SetBool("ButtonDisabled", true);
        buttonAnimator->SetBool("ButtonReleased", true);
    }
    // The flag is tested as in OnEnable, so the click event is left alone when this component
    // never subscribed to it.
    if (!withoutAction && currentButton) currentButton->clickedEvent.Clear();
}

void ButtonController::OnPointerDown(const PointerEvent& /*event*/) {
    ShowPressed(true);
}

void ButtonController::OnPointerUp(const PointerEvent& /*event*/) {
    ShowPressed(false);
}

void ButtonController::ShowPressed(bool pressed) {
    if (!buttonAnimator) return;
    buttonAnimator->SetBool("ButtonPressed", pressed);
    buttonAnimator->SetBool("ButtonReleased", !pressed);
}

void ButtonController::ButtonAction(ButtonActions action) {
    // withoutAction is checked again because ButtonAction is public and a schema operation, so it
    // can be called without the subscription.
    if (withoutAction || Constants::cameraIsMoving || Constants::blockClickOnUI || Constants::dialogActive)
        return;
    DispatchButtonAction(action, Owner());
}

void ButtonController::PlayCoinsShopOpenSound() {
    PlaySound(SoundList::UI_ClickCoinShop);
}

void ButtonController::PlayCandyShopOpenSound() {
    PlaySound(SoundList::UI_ClickCandyShop);
}

}  // namespace framework
