/*
 * Shows or hides the two arrows on request from a static channel, and turns the back button into
 * the action that closes the shop.
 */
#include "house/kitchen/FoodShopUI.h"

#include "framework/ui/ButtonDispatch.h"
#include "framework/ui/UIManager.h"

#include "engine/assets/ComponentRegistration.h"

namespace house {
namespace {

const ComponentRegistration<FoodShopUI> registration;

}  // namespace

void FoodShopUI::Describe(Schema<FoodShopUI>& schema) {
    schema.Required("leftArrowObj", &FoodShopUI::leftArrowObj);
    schema.Required("rightArrowObj", &FoodShopUI::rightArrowObj);
}

void FoodShopUI::OnEnable() {
    setArrowStateEvent.Add(this, &FoodShopUI::SetArrowsState);
    // Matches the shop's start at the first shelf, which has no neighbor on the left. Later
    // changes arrive through the channel.
    SetLeftArrowState(false);
    SetRightArrowState(true);
}

void FoodShopUI::OnUpdate() {
    // Asked every frame while the screen is enabled.
    UIManager::Instance()->CheckBackButtonPress(
        this, [this] { DispatchButtonAction(ButtonController::ButtonActions::CloseFoodShop, Owner()); });
}

void FoodShopUI::SetArrowsState(FoodShopArrows arrow, bool shown) {
    (arrow == FoodShopArrows::Left ? leftArrowObj : rightArrowObj)->SetActive(shown);
}

}  // namespace house
