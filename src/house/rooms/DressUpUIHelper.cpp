/*
 * Turns a press on the action button into wearing, buying or unlocking the previewed item. The
 * item, its price and its state are read from the statics of DressUpChannels, which must therefore
 * be up to date before a press or a change of face. A purchase and a plain selection both end in
 * WearPreviewedItem, which raises the events, switches the button to its Selected face and starts
 * the pet's reaction. The button faces and the category tabs work alike: those that match are
 * switched on, the rest off.
 */
#include "house/rooms/DressUpUIHelper.h"

#include "customization/dressup/DressUpChannels.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Chance.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/pet/AnimationChannels.h"
#include "progression/Spending.h"

namespace house {
namespace {

using customization::DressUpChannels;
using services::SpendPlacementTypeForLog;

void Click() {
    PlaySound(SoundList::UIClick_General);
}

AnimationsList ChangeAnimation() {
    // Mustaches and rings are tested through the bedroom's own category and before the switch, so
    // they win whatever staticCurrentCategory holds.
    if (BedroomChannels::staticCategoryType == CategoryType::Mustaches)
        return AnimationsList::ChangingMustaches;
    if (BedroomChannels::staticCategoryType == CategoryType::Ring) return AnimationsList::ChangingRings;

    switch (DressUpChannels::staticCurrentCategory) {
        case CategoryType::Costume:
            return Chance(50) ? AnimationsList::SelectOutfit1 : AnimationsList::SelectOutfit2;
        case CategoryType::Teeth: return AnimationsList::ChangingTeeth;
        default: return AnimationsList::ChangingOutfit;
    }
}

void PlayRightChangeAnimation() {
    const AnimationsList animation = ChangeAnimation();
    AnimationChannels::playInteractiveAnimationEvent.Raise(animation);
    // Sounds in addition to the click that WearPreviewedItem has already played.
    if (animation == AnimationsList::ChangingTeeth) PlaySound(SoundList::Mirror_TeethSelect);
}

}  // namespace

void DressUpUIHelper::DressUpButton::Describe(Schema<DressUpButton>& schema) {
    schema.Required("buttonType", &DressUpButton::buttonType);
    schema.Required("buttonObj", &DressUpButton::buttonObj);
    schema.Field("buttonTXT", &DressUpButton::buttonTXT);
}

void DressUpUIHelper::WardrobeUIButtons::Describe(Schema<WardrobeUIButtons>& schema) {
    schema.Required("categoryType", &WardrobeUIButtons::categoryType);
    schema.Required("activeButton", &WardrobeUIButtons::activeButton);
    schema.Required("inactiveButton", &WardrobeUIButtons::inactiveButton);
}

void DressUpUIHelper::Describe(Schema<DressUpUIHelper>& schema) {
    schema.Required("dressUpButtons", &DressUpUIHelper::dressUpButtons);
    schema.Field("wardrobeUIButtons", &DressUpUIHelper::wardrobeUIButtons);
}

std::string DressUpUIHelper::ItemIdForLog(CategoryType category, int index) {
    // Pads the index to two digits: 3 becomes "_03" and 12 becomes "_12", while 120 keeps all
    // three.
    return fmt::format("{}_{:02}", EnumName(category), index);
}

void DressUpUIHelper::ClickedOnButton() {
    // With unlockAtLevel at 7, a locked item pressed at level 6 falls through to the dialog below,
    // but at level 7 it is only announced for viewing again, and this press neither buys nor wears
    // it.
    if (DressUpChannels::isCurrentElementLocked && Constants::level >= Constants::unlockAtLevel) {
        // The level was reached while the item was on show: unlocking it would cost nothing.
        DressUpChannels::viewItemEvent.Raise(DressUpChannels::staticCurrentCategory,
                                             DressUpChannels::staticCurrentIndex);
        Click();
        return;
    }
    // The first flag that is set decides, so an item that is both selected and available is not
    // put on again.
    if (DressUpChannels::isCurrentElementSelected) {
        Log::Info("Current item is already selected!");
        Click();
    } else if (DressUpChannels::isCurrentElementAvailable) {
        WearPreviewedItem();
    } else if (DressUpChannels::isCurrentElementBuyable) {
        Buy(CurrencyType::Coins);
    } else if (DressUpChannels::isCurrentElementForDiamonds) {
        Buy(CurrencyType::Diamonds);
    } else if (DressUpChannels::isCurrentElementForVideo) {
        Click();
    } else if (DressUpChannels::isCurrentElementLocked) {
        Click();
        UIManager::Instance()->ActivateDialog(DialogReferenceId::UnlockNowOrBuyDialog);
    }
}

void DressUpUIHelper::Buy(CurrencyType currency) {
    const CategoryType category = DressUpChannels::staticCurrentCategory;
    const int index = DressUpChannels::staticCurrentIndex;
    const auto placement =
        Constants::inWardrobe ? SpendPlacementTypeForLog::wardrobe : SpendPlacementTypeForLog::sink;
    // On false nothing was paid, so the item is neither reported as bought nor worn, and the
    // button keeps its face.
    if (!progression::PayOrOpenShop(currency, DressUpChannels::staticItemPrice, placement,
                                    ItemIdForLog(category, index)))
        return;

    // Ownership is announced before the item is put on, so handlers of the wearing events already
    // find it bought.
    DressUpChannels::setItemBoughtEvent.Raise(category, index);
    WearPreviewedItem();
}

void DressUpUIHelper::WearPreviewedItem() {
    const CategoryType category = DressUpChannels::staticCurrentCategory;
    // The element is set first, because the second event carries only the category and relies on
    // the choice made here.
    DressUpChannels::setActiveElementEvent.Raise(category, DressUpChannels::staticCurrentIndex);
    DressUpChannels::setActiveDataForCategoryEvent.Raise(category);
    SetActiveButton(ButtonType::Selected);
    Click();
    PlayRightChangeAnimation();
}

void DressUpUIHelper::SetActiveButton(ButtonType type) {
    for (const DressUpButton& face : *dressUpButtons) {
        // The price goes to every face that has a label, hidden ones included: at a price of 250
        // the coin and the diamond label both read "250", and the type alone decides which is
        // seen.
        if (face.buttonTXT) face.buttonTXT->SetText(std::to_string(DressUpChannels::staticItemPrice));
        face.buttonObj->SetActive(face.buttonType == type);
    }
}

// A category without a tab leaves all tabs in their inactive look.
void DressUpUIHelper::SetActiveWardrobeUIButton(CategoryType category) {
    for (const WardrobeUIButtons& tab : wardrobeUIButtons) {
        tab.activeButton->SetActive(tab.categoryType == category);
        tab.inactiveButton->SetActive(tab.categoryType != category);
    }
}

}  // namespace house
