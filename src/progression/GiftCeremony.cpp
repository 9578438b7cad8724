/*
 * Runs a gift box's reward in separate acts and keeps track of what is still owed. Promise comes
 * first and sets two flags, one for the foods and one for the amounts. Each flag is cleared by the
 * act that pays it, and OnDisable pays whatever is left.
 */
#include "progression/GiftCeremony.h"

#include <utility>

#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "progression/CurrencyPrize.h"
#include "progression/EconomyManager.h"
#include "progression/FoodPrizes.h"
#include "services/analytics/AnalyticsManager.h"

namespace progression {
namespace {

const ComponentRegistration<GiftCeremony> registration;

/// The box's clip throws off its lid at this moment.
constexpr float boxOpeningSeconds = 1.7f;

}  // namespace

void GiftCeremony::Describe(Schema<GiftCeremony>& schema) {
    schema.Required("confetiVFX", &GiftCeremony::confetiVFX);
    schema.Required("glowVFX", &GiftCeremony::glowVFX);
    schema.Required("foods", &GiftCeremony::foods);
    schema.Required("coinsObj", &GiftCeremony::coinsObj);
    schema.Required("candyObj", &GiftCeremony::candyObj);
}

void GiftCeremony::Promise(Reward promised) {
    reward = promised;
    // An earlier ceremony may have left this at 2.
    rewardMultiplyer = 1;
    foodsAreOwed = true;
    amountsAreOwed = true;
}

Sequence GiftCeremony::OpenBoxAndGiveFoods() {
    co_await Seconds(boxOpeningSeconds);
    confetiVFX->SetActive(true);
    glowVFX->SetActive(true);
    PlaySound(SoundList::LevelUp_BoxOpen);
    GiveFoods();
    PlaySound(SoundList::LevelUp_BoxOpenLoop);
    co_await foods->AnimateFoodReward();
}

Sequence GiftCeremony::AnimateBallanceReward() {
    // Coins run alongside the candy, and the act ends with the candy's animation.
    Start(coinsObj->ScaleUpBallanceObjects(reward.coins));
    co_await candyObj->ScaleUpBallanceObjects(reward.diamonds);
}

Sequence GiftCeremony::PayAmounts() {
    Credit();
    PlaySound(SoundList::Reward_PickUp);
    Start(coinsObj->FlyAway());
    co_await candyObj->FlyAway();
}

void GiftCeremony::OnDisable() {
    // Without a promise, or after the acts have paid, both flags are false and these two calls do
    // nothing.
    GiveFoods();
    Credit();
    confetiVFX->SetActive(false);
    glowVFX->SetActive(false);
    StopSound(SoundList::LevelUp_BoxOpenLoop);
}

void GiftCeremony::GiveFoods() {
    // The flag is cleared before the draw, so a call made from within it can't give foods again.
    // The draw also has to precede AnimateFoodReward, which shows its result.
    if (std::exchange(foodsAreOwed, false)) foods->GetFoodReward();
}

void GiftCeremony::Credit() {
    if (!std::exchange(amountsAreOwed, false)) return;
    const auto pay = [this](CurrencyType currency, int amount) {
        // A promise of 33 coins with a multiplier of 2 adds 66, and the same 66 is logged.
        EconomyManager::Current()->IncrementValue(currency, amount * rewardMultiplyer);
        services::AnalyticsManager::Instance()->LogEconomyEarnVirtualCurrency(
            currency, services::SourceTypeForLog::free, reward.placement, amount * rewardMultiplyer);
    };
    pay(CurrencyType::Coins, reward.coins);
    pay(CurrencyType::Diamonds, reward.diamonds);
}

}  // namespace progression
