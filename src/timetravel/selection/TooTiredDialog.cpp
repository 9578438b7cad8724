/*
 * Fills the Bedroom energy for one potion or 300 coins, then asks the world selection to open the
 * world the player had chosen. Both ways of paying end in DeactivateDialogAndLoadWorld, while the
 * back key and CloseDialog spend nothing and open nothing. The link back is
 * openSelectedWorldEvent, which WorldSelectionController answers.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/ui/Dialog.h"
#include "progression/EnergyManager.h"
#include "progression/FoodData.h"
#include "progression/Spending.h"
#include "timetravel/selection/WorldSelectionChannels.h"

namespace timetravel {

using progression::EnergyManager;
using progression::FoodCategory;
using progression::FoodData;

/// Offers a pet that is too sleepy to travel a potion or a paid rest, and then opens the chosen world.
class TooTiredDialog : public Dialog {
public:
    TooTiredDialog() : Dialog(DialogReferenceId::ToTiredDialog) {}

    static void Describe(Schema<TooTiredDialog>& schema) {
        schema.Required("priceTXT", &TooTiredDialog::priceTXT);
        schema.Required("potionBtn", &TooTiredDialog::potionBtn);
        schema.Required("coinsBtn", &TooTiredDialog::coinsBtn);
        schema.Required("dialogAnimator", &TooTiredDialog::dialogAnimator);
        schema.Operation("AddEnergyOnPotionButtonClick", &TooTiredDialog::AddEnergyOnPotionButtonClick);
        schema.Operation("AddEnergyOnCoinsButtonClick", &TooTiredDialog::AddEnergyOnCoinsButtonClick);
        schema.Operation("CloseDialog", &TooTiredDialog::CloseDialog);
    }

private:
    static constexpr int price = 300;
    static constexpr Vec2 coinsButtonAlone{650, 212};
    static constexpr Vec2 coinsButtonBesidePotion{400, 212};

    void OnEnable() override {
        priceTXT->SetText(std::to_string(price));
        SetButtons();
    }

    void OnBackKey() override { CloseDialog(); }

    // Without a potion its button is hidden and the coins button grows from 400 to 650 to take up
    // the row.
    void SetButtons() {
        const bool hasPotion = FoodData::Count(FoodCategory::Potions, FoodData::energyPotion) > 0;
        potionBtn->SetActive(hasPotion);
        coinsBtn->SetSize(hasPotion ? coinsButtonBesidePotion : coinsButtonAlone);
    }

    // Counts on SetButtons having shown this button only with at least one potion in store. The
    // potion is taken by adding -1, and the storage is saved before the world is opened.
    void AddEnergyOnPotionButtonClick() {
        FoodData::Add(FoodCategory::Potions, FoodData::energyPotion, -1);
        FoodData::SaveFoodStorage();
        DeactivateDialogAndLoadWorld();
    }

    // If the payment returns false, no energy is given and no world is opened.
    void AddEnergyOnCoinsButtonClick() {
        if (progression::PayOrOpenShop(CurrencyType::Coins, price,
                                       services::SpendPlacementTypeForLog::to_tired_dialog, "to_tired"))
            DeactivateDialogAndLoadWorld();
    }

    // The energy has to be filled before the event is raised: OpenSelectedWorld checks the sleep
    // again, and a pet still below its limit would bring this dialog straight back. The callback
    // captures nothing, so it does not depend on the dialog.
    void DeactivateDialogAndLoadWorld() {
        EnergyManager::Instance()->IncreaseEnergy(progression::RoomProgressId::Bedroom, EnergyManager::full);
        CloseAnimated(*dialogAnimator, [] { WorldSelectionChannels::openSelectedWorldEvent.Raise(); });
    }

    void CloseDialog() { CloseAnimated(*dialogAnimator); }

    Handle<Text> priceTXT;
    Handle<Object> potionBtn;
    Handle<UiRect> coinsBtn;
    Handle<Animator> dialogAnimator;
};

namespace {

const ComponentRegistration<TooTiredDialog> registration;

}  // namespace
}  // namespace timetravel
