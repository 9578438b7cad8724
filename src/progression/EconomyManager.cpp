/*
 * Keeps two balances each for coins and diamonds: the held one, which is spent and saved, and the
 * shown one, which trails it for the labels. IncrementValue and DecrementValue both go through
 * ChangeBy, which alters and saves the held value at once; OnUpdate then moves the shown value
 * towards it in steps and raises balanceChangedEvent after each.
 */
#include "progression/EconomyManager.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/PlayerPrefs.h"
#include "progression/Amounts.h"
#include "services/analytics/AnalyticsManager.h"

namespace progression {
namespace {

const ComponentRegistration<EconomyManager> registration;

constexpr float secondsBetweenSteps = 0.01f;

bool IsHeldInWallet(CurrencyType currency) {
    return currency == CurrencyType::Coins || currency == CurrencyType::Diamonds;
}

// The step never exceeds the distance, so a count lands exactly on the held balance. A gap of 650
// takes one step of 400 to 250, then 15 tens to 100, 18 fives to 10 and 10 ones.
int CountingStep(int distance) {
    if (distance > 500) return 400;
    if (distance > 100) return 10;
    return distance > 10 ? 5 : 1;
}

}  // namespace

bool EconomyManager::IsDecrementAvailable(CurrencyType currencyType, int decrementValue) const {
    // BalanceOf reads any other currency as diamonds, hence the check first.
    return IsHeldInWallet(currencyType) && BalanceOf(currencyType).held >= decrementValue;
}

void EconomyManager::IncrementValue(CurrencyType currencyType, int incrementValue) {
    ChangeBy(currencyType, incrementValue);
}

void EconomyManager::DecrementValue(CurrencyType currencyType, int decrementValue) {
    ChangeBy(currencyType, -static_cast<double>(decrementValue));
    services::AnalyticsManager::Instance()->LogEngageZeroHelps(coins.held, diamonds.held);
}

void EconomyManager::LoadBalance() {
    for (Balance* balance : {&coins, &diamonds})
        balance->held = SavedAmount(balance->key, balance->startingAmount);
}

void EconomyManager::SaveBalance(CurrencyType currency) const {
    if (IsHeldInWallet(currency)) PlayerPrefs::SetInt(BalanceOf(currency).key, BalanceOf(currency).held);
}

void EconomyManager::OnWake() {
    Singleton::OnWake();
    incrementValueEvent.Add(this, &EconomyManager::IncrementValue);
    LoadBalance();
    // Without this the labels would count up from 0 at each start.
    ShowHeldBalances();
}

// The diamonds start to count only when the coins have arrived.
void EconomyManager::OnUpdate() {
    Balance& counting = coins.shown != coins.held ? coins : diamonds;
    const int gap = counting.held - counting.shown;
    if (gap == 0 || Time::Now() - steps <= secondsBetweenSteps) return;
    steps = Time::Now();
    counting.shown += gap > 0 ? CountingStep(gap) : -CountingStep(-gap);
    balanceChangedEvent.Raise();
}

void EconomyManager::OnPause(bool paused) {
    if (paused) return;
    ShowHeldBalances();
    balanceChangedEvent.Raise();
}

void EconomyManager::ChangeBy(CurrencyType currency, double change) {
    if (!IsHeldInWallet(currency)) return;
    Balance& balance = currency == CurrencyType::Coins ? coins : diamonds;
    // Adding in double lets the sum pass the range of int before SaturatedAmount brings it back.
    balance.held = SaturatedAmount(balance.held + change);
    SaveBalance(currency);
}

void EconomyManager::ShowHeldBalances() {
    coins.shown = coins.held;
    diamonds.shown = diamonds.held;
}

}  // namespace progression
