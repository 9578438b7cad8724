#include "house/kitchen/FoodShopUI.h"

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
    SetLeftArrowState(false);
    SetRightArrowState(true);
}

void FoodShopUI::SetArrowsState(FoodShopArrows arrow, bool shown) {
    (arrow == FoodShopArrows::Left ? leftArrowObj : rightArrowObj)->SetActive(shown);
}

}  // namespace house
