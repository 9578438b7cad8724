/*
 * Pays out a fixed number of coins and flies the object's child pictures to a target. CollectCoins
 * raises the economy event once and then starts an AnimateCoins for each child, so the flights
 * overlap. PutCoinAway ends a flight, and also clears up on disabling, with the positions that
 * OnWake stored by child index; the children must therefore keep their number and order.
 */
#include "framework/ui/CoinReward.h"

#include "engine/assets/ComponentRegistration.h"
#include "progression/EconomyChannels.h"

namespace framework {
namespace {

const ComponentRegistration<CoinReward> registration;

constexpr int rewardCoins = 5;
constexpr float secondsBetweenCoins = 0.1f;
constexpr float coinFlightSeconds = 1;

}  // namespace

void CoinReward::Describe(Schema<CoinReward>& schema) {
    schema.Required("coinsTarget", &CoinReward::coinsTarget);
}

void CoinReward::OnWake() {
    for (const Handle<Object>& coin : Owner().Children()) coinHomes.push_back(coin->LocalPosition());
}

void CoinReward::OnDisable() {
    // Hiding the screen has ended the flights wherever they were.
    for (int index = 0; index < Owner().ChildCount(); ++index) PutCoinAway(index);
}

Sequence CoinReward::CollectCoins() {
    co_await EndOfFrame();
    // Credited in one sum before the first flight, so hiding the screen during the flights costs
    // the player nothing.
    progression::EconomyChannels::incrementValueEvent.Raise(CurrencyType::Coins, rewardCoins);
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        co_await Seconds(secondsBetweenCoins);
        Start(AnimateCoins(index));
    }
}

Sequence CoinReward::AnimateCoins(int index) {
    Object& coin = Owner().Child(index);
    const Vec3 start = coin.Position();
    const Vec3 end = coinsTarget->Position();
    coin.SetActive(true);
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / coinFlightSeconds;
        // The last step can carry progress past 1, say from 0.99 to 1.01; SmoothStep stays at 1
        // there, so the coin ends on the target.
        coin.SetPosition(Lerp(start, end, SmoothStep(0, 1, progress)));
        co_await NextFrame();
    }
    PutCoinAway(index);
}

void CoinReward::PutCoinAway(int index) {
    Object& coin = Owner().Child(index);
    coin.SetActive(false);
    coin.SetLocalPosition(coinHomes[index]);
}

}  // namespace framework
