/*
 * Sells one item ahead of its level. Enabling the dialog reads both levels from Constants and
 * fixes the price; buying takes the item from DressUpChannels, pays, and then raises events that
 * record the purchase, choose the item and save it as worn. DressUpUI writes the item's level when
 * its name is shown, so that has to come before the dialog is enabled.
 */
#include "customization/dressup/DressUpChannels.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/localization/LocalizeMe.h"
#include "framework/ui/Dialog.h"
#include "house/rooms/DressUpUIHelper.h"
#include "progression/Spending.h"

namespace customization {

/// Offers the previewed item, whose level the player has not reached, at once for diamonds.
class ReachLevelOrUnlockNowDialog : public Dialog {
public:
    ReachLevelOrUnlockNowDialog() : Dialog(DialogReferenceId::UnlockNowOrBuyDialog) {}

    static void Describe(Schema<ReachLevelOrUnlockNowDialog>& schema) {
        schema.Required("reachLevelTXT", &ReachLevelOrUnlockNowDialog::reachLevelTXT);
        schema.Required("priceTXT", &ReachLevelOrUnlockNowDialog::priceTXT);
        schema.Operation("BuyItemForCandy", &ReachLevelOrUnlockNowDialog::BuyItemForCandy);
        schema.Operation("CloseDialog", &ReachLevelOrUnlockNowDialog::CloseDialog);
    }

private:
    static constexpr int diamondsPerLevel = 2;

    void OnEnable() override {
        reachLevelTXT->SetReplaceText(0, std::to_string(Constants::unlockAtLevel));
        // An item of level 12 costs a player at level 9 (12 - 9) * 2 = 6 diamonds. The same stored
        // number is shown and later charged.
        price = (Constants::unlockAtLevel - Constants::level) * diamondsPerLevel;
        priceTXT->SetText(std::to_string(price));
    }

    void OnBackKey() override { CloseDialog(); }

    void BuyItemForCandy() {
        // Both are copied before paying, so that the log entry and the events below speak of the
        // same item.
        const CategoryType category = DressUpChannels::staticCurrentCategory;
        const int index = DressUpChannels::staticCurrentIndex;
        if (!progression::PayOrOpenShop(CurrencyType::Diamonds, price,
                                        services::SpendPlacementTypeForLog::unlock_now_dialog,
                                        house::DressUpUIHelper::ItemIdForLog(category, index)))
            return;

        DressUpChannels::setItemBoughtEvent.Raise(category, index);
        DressUpChannels::setActiveElementEvent.Raise(category, index);
        // This saves whatever item is current in the category, so it must follow the event that
        // makes the bought one current.
        DressUpChannels::setActiveDataForCategoryEvent.Raise(category);
        CloseDialog();
    }

    void CloseDialog() { CloseAnimated(*Owner().Get<Animator>()); }

    Handle<LocalizeMe> reachLevelTXT;
    Handle<Text> priceTXT;
    int price = 0;
};

namespace {

const ComponentRegistration<ReachLevelOrUnlockNowDialog> registration;

}  // namespace
}  // namespace customization
