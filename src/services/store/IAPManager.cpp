/*
 * Sells diamond packs through the platform's store. Once the main scene is active, the packs get
 * their product ids and diamonds from the remote config, and the store is opened with those ids.
 * BuyConsumable only starts a purchase; the result comes back through the callbacks given to the
 * store, where ProcessPurchase decides whether to pay out, wait or just acknowledge. A stored
 * marker for each transaction keeps a purchase that is reported twice from paying twice.
 */
#include "services/store/IAPManager.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/scenes/SceneManager.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/PurchaseService.h"
#include "progression/EconomyChannels.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/UserEarningsController.h"

namespace services {
namespace {

using platform::Product;
using platform::Purchase;
using platform::PurchaseAnswer;
using progression::EconomyChannels;

const ComponentRegistration<IAPManager> registration;

platform::PurchaseService& Store() {
    return platform::OutsideServices::Purchases();
}

// The key is made from the transaction and not the product, so the same pack can be bought again
// and pay again.
std::string GrantedKey(const Purchase& purchase) {
    return "PurchaseGranted_" + purchase.transactionId;
}

void LogStatus(PurchaseStatusType status, const std::string& productId, const std::string& receipt,
               int diamonds = 0) {
    AnalyticsManager::Instance()->LogPurchaseStatus(status, PlacementTypeForLog::None, productId, receipt,
                                                    "0", std::to_string(diamonds));
}

void OnInitializeFailed(const std::string& reason) {
    Log::Warning("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void OnPurchaseFailed(const Product& product, const std::string& reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason);
    LogStatus(PurchaseStatusType::failed, product.id, product.receipt);
}

void OnTransactionsRestored(bool succeeded) {
    if (succeeded)
        Log::Info("INAPP - Purchase restored!");
    else
        Log::Error("INAPP - Failed to restore purchase!");
}

}  // namespace

// Returns before the purchase is decided: diamonds arrive by way of ProcessPurchase, and a failure
// by way of OnPurchaseFailed. Calls made before the store is ready are only logged, while an
// unknown or unavailable product is also reported to analytics as failed.
void IAPManager::BuyConsumable(const std::string& productID) {
    if (!storeIsReady) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = Store().FindProduct(productID);
    if (!product || !product->availableToPurchase) {
        Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        // The product may be null here, in which case there is no receipt to report.
        LogStatus(PurchaseStatusType::failed, productID, product ? product->receipt : "");
        return;
    }
    Log::Info("Purchasing product asychronously: '{}'", productID);
    Store().StartPurchase(productID);
    LogStatus(PurchaseStatusType::started, productID, product->receipt, ReturnDiamondsByProductID(productID));
}

// Answers -1 for an id that no pack has, which Grant relies on to tell an unknown product from a
// pack. Before the remote config has been read, the ids are not yet those of the shop.
int IAPManager::ReturnDiamondsByProductID(const std::string& productID) const {
    for (const Pack& pack : packs) {
        if (pack.productId == productID) return pack.diamonds;
    }
    return -1;
}

void IAPManager::OnFirstFrame() {
    Start(OpenStoreInMainScene());
}

Sequence IAPManager::OpenStoreInMainScene() {
    // Looks again until the main scene is active, so neither the config nor the store is touched
    // in the scenes before it.
    co_await Until([] { return SceneManager::IsActive(SceneReferenceId::Main_Scene); });
    // Must come before the store is opened, since InitializePurchasing registers the product ids
    // that this fills in.
    GetShopDataFromRC();
    InitializePurchasing();
}

void IAPManager::GetShopDataFromRC() {
    economyRCData = AnalyticsManager::RemoteConfig().Return_economy_currency_shop();
    // Packs and config entries are matched by position: the third pack takes the third entry. The
    // config therefore needs at least as many entries as there are packs, in the order in which
    // the packs are set up.
    for (size_t index = 0; index < packs.size(); ++index) {
        const RemoteConfigBridge::HardCurrency& entry = economyRCData.hard_currency.at(index);
        packs[index].productId = entry.product_id;
        packs[index].diamonds = entry.pack_benefits.diamonds;
    }
}

void IAPManager::InitializePurchasing() {
    std::vector<std::string> allInAppNames;
    allInAppNames.reserve(packs.size());
    for (const Pack& pack : packs) allInAppNames.push_back(pack.productId);

    const Handle<IAPManager> self = this;
    // Two of the callbacks need this manager and reach it through the handle; the failure
    // callbacks only log, so they are free functions.
    Store().Initialize(
        allInAppNames,
        {.initialized = [self] { self->OnInitialized(); },
         .initializeFailed = OnInitializeFailed,
         .purchaseReported = [self](const Purchase& purchase) { return self->ProcessPurchase(purchase); },
         .purchaseFailed = OnPurchaseFailed});
}

void IAPManager::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    // Until this is set, BuyConsumable turns every request away.
    storeIsReady = true;
    GetPrices();
    Store().RestoreTransactions(OnTransactionsRestored);
}

void IAPManager::GetPrices() {
    for (Pack& pack : packs) {
        const Product* product = Store().FindProduct(pack.productId);
        if (!product) {
            Log::Info("error retreving prices: the store has no {}", pack.productId);
            return;
        }
        // The numeric price and its currency code go out for the earnings count, while the pack
        // keeps the store's ready-made text for display.
        UserEarningsController::addNewInAppPriceEvent.Raise(
            pack.productId, {product->localizedPrice, product->isoCurrencyCode});
        Log::Info("INAPP ad prices");
        pack.priceText = product->localizedPriceText;
    }
}

// Answers the store's report of a purchase, which may come more than once for the same
// transaction. For a pack of 100 diamonds, the first report pays 100, sets the marker and answers
// Complete; a second finds the marker and answers Complete without paying.
PurchaseAnswer IAPManager::ProcessPurchase(const Purchase& purchase) {
    // Checked before anything else, so a purchase already paid is closed even when no wallet is
    // listening.
    if (PlayerPrefs::HasKey(GrantedKey(purchase))) return PurchaseAnswer::Complete;
    // With no wallet to pay into, the store is left to report the purchase again at the next start.
    if (purchase.deferred || !EconomyChannels::incrementValueEvent.HasHandlers()) {
        LogStatus(PurchaseStatusType::pending, purchase.productId, purchase.receipt);
        return PurchaseAnswer::Pending;
    }
    Grant(purchase);
    return PurchaseAnswer::Complete;
}

void IAPManager::Grant(const Purchase& purchase) {
    const int diamonds = ReturnDiamondsByProductID(purchase.productId);
    // Only a negative number means an unknown product; a pack of 0 diamonds would still pass as
    // known. No marker is set on this path, because nothing was paid.
    if (diamonds < 0) {
        Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{}'", purchase.productId);
        LogStatus(PurchaseStatusType::failed, purchase.productId, purchase.receipt);
    } else {
        // The writes of one frame are saved together, so there is never a marker without its diamonds.
        Log::Info("ProcessPurchase: PASS. Product: '{}'", purchase.productId);
        // The wallet is reached through an event, which is why ProcessPurchase makes sure of a
        // handler first: raised without one, the diamonds would be lost while the marker said they
        // had been paid.
        EconomyChannels::incrementValueEvent.Raise(CurrencyType::Diamonds, diamonds);
        PlayerPrefs::SetBool(GrantedKey(purchase), true);
        PlayerPrefs::Save();

        AnalyticsManager::Instance()->LogEconomyEarnVirtualCurrency(
            CurrencyType::Diamonds, SourceTypeForLog::inapp, EarnPlacementTypeForLog::in_app, diamonds);
        LogStatus(PurchaseStatusType::completed, purchase.productId, purchase.receipt, diamonds);
    }
    UserEarningsController::addNewInappToEarnings.Raise(purchase.productId);
}

}  // namespace services
