#pragma once

#include "framework/core/Singleton.h"
#include "progression/EconomyChannels.h"

namespace progression {

/// The wallet: coins and diamonds, saved at every change. The labels show a second pair of balances, which
/// count towards the held ones. Other currency types change nothing.
class EconomyManager : public Singleton<EconomyManager>, public EconomyChannels {
public:
    /// Raised after each step of a shown balance.
    Channel<> balanceChangedEvent;

    bool IsDecrementAvailable(CurrencyType currencyType, int decrementValue) const;
    void IncrementValue(CurrencyType currencyType, int incrementValue);
    /// Does not refuse a payment that is too large, but stops at 0: ask IsDecrementAvailable first.
    void DecrementValue(CurrencyType currencyType, int decrementValue);

    /// The held and the shown balance. Any currency but coins reads as diamonds.
    int ReturnCurrencyValue(CurrencyType currencyType) const { return BalanceOf(currencyType).held; }
    int ReturnCurrentCurrencyValue(CurrencyType currencyType) const { return BalanceOf(currencyType).shown; }

    void LoadBalance();
    void SaveBalance(CurrencyType currency) const;

private:
    struct Balance {
        std::string_view key;
        int startingAmount;
        int held = 0;
        int shown = 0;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    const Balance& BalanceOf(CurrencyType currency) const {
        return currency == CurrencyType::Coins ? coins : diamonds;
    }
    void ChangeBy(CurrencyType currency, double change);
    void ShowHeldBalances();

    Balance coins{.key = "Coins", .startingAmount = 2000};
    Balance diamonds{.key = "Diamonds", .startingAmount = 50};
    /// The game time of the last step of a shown balance.
    float steps = 0;
};

}  // namespace progression
