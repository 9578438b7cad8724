/*
 * Fills the shop from the store and the remote economy record, and carries out what its buttons
 * ask. Opening takes a copy of the record, which then serves the coin texts, the exchange of
 * diamonds for coins and the video's payment alike, so all three agree. Diamond purchases are
 * passed on to the store, while coin packs are settled here against the wallet. The video's coins
 * arrive later, through a channel that is listened to only while the shop is enabled.
 */
#include "progression/ShopDialog.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "progression/EconomyManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/IAPManager.h"

namespace progression {
namespace {

using services::AdsManager;
using services::AnalyticsManager;
using services::GameAds;
using services::IAPManager;

const ComponentRegistration<ShopDialog> registration;

// Indexes both the content's coinPacks and the remote soft_currency, so the video's pack must come
// first in the two lists.
constexpr int videoPack = 0;
// Stands in for a price when the store returns an empty string.
constexpr std::string_view unknownPrice = "–";

/// One operation for each diamond-pack button, in the order of InAppType.
constexpr std::string_view buyInAppOperations[] = {"BuyInApp_0", "BuyInApp_1", "BuyInApp_2",
                                                   "BuyInApp_3", "BuyInApp_4", "BuyInApp_5"};

}  // namespace

void ShopDialog::InAppButton::Describe(Schema<InAppButton>& schema) {
    schema.Field("inAppName", &InAppButton::inAppName);
    schema.Required("inAppType", &InAppButton::inAppType);
    schema.Required("priceTXT", &InAppButton::priceTXT);
    schema.Required("valueTXT", &InAppButton::valueTXT);
}

void ShopDialog::CoinPacks::Describe(Schema<CoinPacks>& schema) {
    schema.Field("coinsPackName", &CoinPacks::coinsPackName);
    schema.Field("coinsPackType", &CoinPacks::coinsPackType);
    // Required because ShowCoinPacks writes this text for every pack, whereas it writes the price
    // text only for packs that cost diamonds.
    schema.Required("coinsPackValueTXT", &CoinPacks::coinsPackValueTXT);
    schema.Field("coinsPackPriceTXT", &CoinPacks::coinsPackPriceTXT);
    schema.Field("price", &CoinPacks::price);
    schema.Field("value", &CoinPacks::value);
}

void ShopDialog::ShopSpecialOffer::Describe(Schema<ShopSpecialOffer>& schema) {
    schema.Field("specialOfferName", &ShopSpecialOffer::specialOfferName);
    schema.Required("shopSpecialOfferType", &ShopSpecialOffer::shopSpecialOfferType);
    schema.Field("specialOfferPriceTXT", &ShopSpecialOffer::specialOfferPriceTXT);
    schema.Field("specialOfferTimerTXT", &ShopSpecialOffer::specialOfferTimerTXT);
    schema.Required("specialOfferHolder", &ShopSpecialOffer::specialOfferHolder);
    schema.Field("isBought", &ShopSpecialOffer::isBought);
}

void ShopDialog::Describe(Schema<ShopDialog>& schema) {
    schema.Required("inAppButtons", &ShopDialog::inAppButtons);
    schema.Required("coinPacks", &ShopDialog::coinPacks);
    schema.Field("shopSpecialOffers", &ShopDialog::shopSpecialOffers);
    schema.Required("videoAdsButtonObj", &ShopDialog::videoAdsButtonObj);
    schema.Required("scrollRect", &ShopDialog::scrollRect);
    // Each lambda keeps its own copy of the pack, since the loop variable is gone by the time a
    // button calls it. A new InAppType also needs a name in buyInAppOperations, which is indexed
    // by the enum's number.
    for (const InAppType pack : EnumValues<InAppType>()) {
        schema.Operation(buyInAppOperations[static_cast<size_t>(pack)],
                         [pack](ShopDialog& shop) { shop.BuyInApp(pack); });
    }
    schema.Operation("BuyCoinPack", &ShopDialog::BuyCoinPack);
    schema.Operation("PlayShopVideoForCoins", &ShopDialog::PlayShopVideoForCoins);
    schema.Operation("BuySpecialOfferMiniGamesDoubleRewards",
                     &ShopDialog::BuySpecialOfferMiniGamesDoubleRewards);
    schema.Operation("CloseShopDialog", &ShopDialog::CloseShopDialog);
}

void ShopDialog::BuyInApp(InAppType pack) {
    PlaySound(SoundList::UIClick_General);
    const Handle<IAPManager> store = IAPManager::Instance();
    // The enum's number is the index in the store's list, so InApp_2 asks for the name at index 2.
    // No diamonds are credited by this method itself.
    store->BuyConsumable(store->GetInAppName(static_cast<int>(pack)));
}

void ShopDialog::BuyCoinPack(int packId) {
    // A reference into economyRCData, so it holds only until OnEnable replaces that record.
    const auto& pack = CoinPack(packId);
    const Handle<EconomyManager> wallet = EconomyManager::Instance();
    // The check precedes every sound, wallet change and log entry, so a refusal leaves them
    // untouched: 40 diamonds against a price of 50 ends here.
    if (!wallet->IsDecrementAvailable(CurrencyType::Diamonds, pack.pack_price)) {
        Log::Info("Not enough diamonds!");
        return;
    }
    // The coins clink only when the exchange goes through.
    PlaySound(SoundList::UIClick_General);
    PlaySound(SoundList::Click_Coins);
    // Payment, gain and both log entries use the same pack: a price of 50 for 1000 coins takes 50
    // diamonds, adds 1000 coins and logs those two amounts.
    wallet->DecrementValue(CurrencyType::Diamonds, pack.pack_price);
    wallet->IncrementValue(CurrencyType::Coins, pack.pack_benefits.coins);
    AnalyticsManager::Instance()->LogEconomySpendVirtualCurrency(
        CurrencyType::Diamonds, services::SpendPlacementTypeForLog::shop, pack.product_id, pack.pack_price);
    AnalyticsManager::Instance()->LogEconomyEarnVirtualCurrency(
        CurrencyType::Coins, services::SourceTypeForLog::free,
        services::EarnPlacementTypeForLog::shop_exchange, pack.pack_benefits.coins);
}

// Only asks for the ad. The coins come from WatchedShopVideoForCoins once the channel is raised,
// so asking alone pays nothing.
void ShopDialog::PlayShopVideoForCoins() {
    PlaySound(SoundList::UIClick_General);
    AdsManager::Instance()->ShowAd(GameAds::RewardedShopCurrency());
}

void ShopDialog::CloseShopDialog() {
    CloseAtOnce();
}

void ShopDialog::OnEnable() {
    // Must come before ShowCoinPacks, which reads this copy. Keeping a copy means that a pack is
    // charged at the price on display, even if the store's record changes while the shop is open.
    economyRCData = IAPManager::economyRCData;
    scrollRect->ScrollToStart();
    videoShopForCoinsWatchedEvent.Add(this, &ShopDialog::WatchedShopVideoForCoins);
    AdsManager::Instance()->LoadAd(GameAds::RewardedShopCurrency());
    // WatchedShopVideoForCoins hides this button, so each opening has to bring it back.
    videoAdsButtonObj->SetActive(true);
    ShowDiamondPacks();
    ShowCoinPacks();
    AnalyticsManager::Instance()->LogPurchaseStatus(services::PurchaseStatusType::impression,
                                                    services::PlacementTypeForLog::shop);
}

void ShopDialog::ShowDiamondPacks() const {
    const Handle<IAPManager> store = IAPManager::Instance();
    for (const InAppButton& button : inAppButtons) {
        // Buttons are matched by their type, so their order in the content does not matter here.
        const int pack = static_cast<int>(button.inAppType);
        const std::string price = store->GetLocalizedPrice(pack);
        button.priceTXT->SetText(price.empty() ? std::string(unknownPrice) : price);
        button.valueTXT->SetText(std::to_string(store->GetInAppValue(pack)));
    }
}

void ShopDialog::ShowCoinPacks() const {
    // Here the position is the id: the entry at index 3 shows record 3, whatever its coinsPackType
    // says. The record therefore needs an entry for each pack in the content.
    for (int packId = 0; packId < static_cast<int>(coinPacks.size()); ++packId) {
        const CoinPacks& shown = coinPacks[packId];
        shown.coinsPackValueTXT->SetText(std::to_string(CoinPack(packId).pack_benefits.coins));
        if (packId != videoPack)
            shown.coinsPackPriceTXT->SetText(std::to_string(CoinPack(packId).pack_price));
    }
}

const services::RemoteConfigBridge::SoftCurrency& ShopDialog::CoinPack(int packId) const {
    return economyRCData.soft_currency.at(packId);
}

// Pays the amount from the record taken at opening, then hides the button so the video is not
// offered again until the next OnEnable.
void ShopDialog::WatchedShopVideoForCoins() {
    EconomyManager::Instance()->IncrementValue(CurrencyType::Coins, CoinPack(videoPack).pack_benefits.coins);
    videoAdsButtonObj->SetActive(false);
}

}  // namespace progression
