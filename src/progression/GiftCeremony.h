#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"
#include "services/analytics/LogTypes.h"

namespace progression {

class CurrencyPrize;
class FoodPrizes;

/// The acts of a ceremony in which a gift box gives foods, then coins and candy. The dialog beside it plays
/// them in order. What it has promised is paid exactly once, even when the dialog is cut short.
class GiftCeremony : public Component {
public:
    struct Reward {
        int coins = 0;
        int diamonds = 0;
        services::EarnPlacementTypeForLog placement{};
    };

    static void Describe(Schema<GiftCeremony>& schema);

    void Promise(Reward promised);
    Sequence OpenBoxAndGiveFoods();
    Sequence AnimateBallanceReward();
    /// Pays at once, and ends when the pictures have flown to the balances.
    Sequence PayAmounts();

    /// Multiplies what is paid, but not what is shown.
    int rewardMultiplyer = 1;

private:
    void OnDisable() override;

    void GiveFoods();
    void Credit();

    Handle<Object> confetiVFX;
    Handle<Object> glowVFX;
    Handle<FoodPrizes> foods;
    Handle<CurrencyPrize> coinsObj;
    Handle<CurrencyPrize> candyObj;

    Reward reward;
    bool foodsAreOwed = false;
    bool amountsAreOwed = false;
};

}  // namespace progression
