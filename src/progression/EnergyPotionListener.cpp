/*
 * Shows the potion or the pillows as setEnergyPotionsEvent asks, and turns a tap into a full need
 * for sleep. ClickedOnPotion picks the way: free in the tutorial, from FoodData when one is
 * stored, otherwise for 200 coins. Each way ends in FillSleep, which goes through EnergyManager
 * and so can also pay XP and wake a sleeping pet. A watched video fills sleep too, without
 * touching stock or coins.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "progression/EnergyManager.h"
#include "progression/EnergyPotionChannels.h"
#include "progression/FoodData.h"
#include "progression/Spending.h"

namespace progression {
namespace {

/// The potion by the bed, which fills the need for sleep. A tap uses a stored one, or else buys one.
class EnergyPotionListener : public Component, public EnergyPotionChannels {
public:
    static void Describe(Schema<EnergyPotionListener>& schema) {
        schema.Required("energyPotionHolder", &EnergyPotionListener::energyPotionHolder);
        schema.Required("numberOfEnergyPotionsTXT", &EnergyPotionListener::numberOfEnergyPotionsTXT);
        schema.Required("numberHolder", &EnergyPotionListener::numberHolder);
        schema.Required("coinsHolder", &EnergyPotionListener::coinsHolder);
        schema.Field("rewVideoHolder", &EnergyPotionListener::rewVideoHolder);
        schema.Field("pillows", &EnergyPotionListener::pillows);
    }

private:
    static constexpr int price = 200;

    void OnEnable() override {
        setEnergyPotionsEvent.Add(this, &EnergyPotionListener::SetEneryPotionState);
        clickedOnPotionEvent.Add(this, &EnergyPotionListener::ClickedOnPotion);
        videoWatchedRewardUserEvent.Add(this, &EnergyPotionListener::VideoWatched);
    }

    // The channels are static and outlive this object, so its handlers must not stay in them.
    void OnDisable() override {
        setEnergyPotionsEvent.Clear();
        clickedOnPotionEvent.Clear();
        videoWatchedRewardUserEvent.Clear();
    }

    static int StoredPotions() { return FoodData::Count(FoodCategory::Potions, FoodData::energyPotion); }
    static void FillSleep() {
        EnergyManager::Instance()->IncreaseEnergy(RoomProgressId::Bedroom, EnergyManager::full);
    }

    static bool SleepIsFull() {
        return EnergyManager::Instance()->HeldEnergy(RoomProgressId::Bedroom) == EnergyManager::full;
    }

    void SetEneryPotionState(bool shown) {
        if (!shown) {
            energyPotionHolder->SetActive(false);
            SetPillowState(true);
        } else if (Constants::tutorial) {
            // A display of one potion only: the tutorial neither reads the storage nor moves the
            // pillows here.
            SetEnergyPotions(1);
        } else {
            SetEnergyPotions(StoredPotions());
            SetPillowState(false);
        }
    }

    // Shows either the number or the price: from 1 potion up the number, at 0 the coins.
    void SetEnergyPotions(int numberOfPotions) {
        numberOfEnergyPotionsTXT->SetText(std::to_string(numberOfPotions));
        energyPotionHolder->SetActive(true);
        numberHolder->SetActive(numberOfPotions > 0);
        coinsHolder->SetActive(numberOfPotions <= 0);
        // May be left out of the scene, unlike the holders that are registered as Required.
        if (rewVideoHolder) rewVideoHolder->SetActive(false);
    }

    void SetPillowState(bool shown) const {
        for (const Handle<Object>& pillow : pillows) pillow->SetActive(shown);
    }

    void ClickedOnPotion() {
        if (Constants::tutorial) {
            // Costs nothing, and the potion is hidden after this single use.
            FillSleep();
            energyPotionHolder->SetActive(false);
            return;
        }
        // The replayed tutorial goes on only through the potion, however rested the pet is.
        if (SleepIsFull() && !Constants::tutorialFromSettings) return;
        StoredPotions() > 0 ? UseStoredPotion() : BuyPotion();
    }

    void UseStoredPotion() {
        FoodData::Add(FoodCategory::Potions, FoodData::energyPotion, -1);
        // Add changes only the counts in memory, so without this the spent potion could be back in
        // the next run.
        FoodData::SaveFoodStorage();
        FillSleep();
        SetEnergyPotions(StoredPotions());
    }

    void BuyPotion() {
        // When this returns false the pet stays as tired as it was and the labels do not change.
        if (!PayOrOpenShop(CurrencyType::Coins, price, services::SpendPlacementTypeForLog::bedroom,
                           "energy_potion"))
            return;
        FillSleep();
        // Buying happens only with no potion stored, so 0 is the true count.
        SetEnergyPotions(0);
    }

    void VideoWatched() {
        FillSleep();
        SetEnergyPotions(0);
    }

    Handle<Object> energyPotionHolder;
    Handle<Text> numberOfEnergyPotionsTXT;
    Handle<Object> numberHolder;
    Handle<Object> coinsHolder;
    Handle<Object> rewVideoHolder;
    /// They make way for the potion.
    std::vector<Handle<Object>> pillows;
};

const ComponentRegistration<EnergyPotionListener> registration;

}  // namespace
}  // namespace progression
