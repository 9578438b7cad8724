#include "platform/services/LocalPurchaseService.h"

#include "platform/Device.h"
#include "platform/PreferenceStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

/// The pretend prices, given to products in the order they are registered.
constexpr std::array prices = {0.99f, 1.99f, 3.99f, 7.99f, 16.99f, 39.99f};
constexpr const char* currencyCode = "EUR";

constexpr std::string_view transactionCountKey = "LocalStore.transactions";
// Each is followed by a transaction id, and holds the id of the product.
constexpr std::string_view paidPrefix = "LocalStore.paid.";
constexpr std::string_view deferredPrefix = "LocalStore.deferred.";

PreferenceStore& Ledger() {
    return Device::Current().Preferences();
}

std::string KeyOf(const Purchase& purchase) {
    return std::string(purchase.deferred ? deferredPrefix : paidPrefix) + purchase.transactionId;
}

Purchase MakePurchase(const std::string& productId, const std::string& transactionId, bool deferred) {
    return {productId, transactionId, "placeholder-receipt-" + transactionId, deferred};
}

/// The game grants nothing for an id that it has seen, so the time keeps it new even if the count is lost.
std::string NewTransactionId() {
    constexpr int largestNumber = 1'000'000;
    const int number = Ledger().GetInt(transactionCountKey) % largestNumber + 1;
    Ledger().SetInt(transactionCountKey, number);
    return fmt::format("{}.{}", std::chrono::system_clock::to_time_t(Device::Current().Now()), number);
}

void Enter(const Purchase& purchase) {
    Ledger().SetString(KeyOf(purchase), purchase.productId);
    Ledger().Save();
}

std::vector<Purchase> UnfinishedPurchases() {
    std::vector<Purchase> purchases;
    for (const auto& [key, value] : Ledger().All()) {
        const bool deferred = key.starts_with(deferredPrefix);
        if (!deferred && !key.starts_with(paidPrefix)) continue;
        const std::string transactionId = key.substr((deferred ? deferredPrefix : paidPrefix).size());
        purchases.push_back(MakePurchase(Ledger().GetString(key), transactionId, deferred));
    }
    return purchases;
}

}  // namespace

void LocalPurchaseService::Initialize(const std::vector<std::string>& productIds,
                                      PurchaseListener newListener) {
    line.Record({"initialize", {{"products", std::to_string(productIds.size())}}});
    listener = std::move(newListener);
    line.Answer([this, productIds](bool succeeded) {
        if (!succeeded || !Device::Current().IsNetworkReachable()) {
            listener.initializeFailed("StoreUnreachable");
            return;
        }
        products.clear();
        for (const std::string& id : productIds) {
            const float price = prices.at(std::min(products.size(), prices.size() - 1));
            products.push_back({id, true, price, fmt::format("€{:.2f}", price), currencyCode, {}});
        }
        listener.initialized();
    });
}

const Product* LocalPurchaseService::FindProduct(const std::string& id) const {
    const auto found = std::find_if(products.begin(), products.end(),
                                    [&](const Product& product) { return product.id == id; });
    return found == products.end() ? nullptr : &*found;
}

void LocalPurchaseService::StartPurchase(const std::string& productId) {
    line.Record({"purchase", {{"product", productId}}});
    if (Offer())
        Fail(productId, "AnotherPurchaseIsOpen");
    else if (!Device::Current().IsNetworkReachable())
        Fail(productId, "StoreUnreachable");
    else
        offeredId = productId;
}

void LocalPurchaseService::RestoreTransactions(std::function<void(bool)> onDone) {
    line.Record({"restore", {}});
    line.Answer([this, onDone = std::move(onDone)](bool succeeded) {
        if (succeeded)
            for (const Purchase& purchase : UnfinishedPurchases()) Report(purchase);
        onDone(succeeded);
    });
}

void LocalPurchaseService::AcceptOffer() {
    if (!Offer()) return;
    const Purchase purchase = MakePurchase(std::exchange(offeredId, {}), NewTransactionId(), defersPayments);
    Enter(purchase);
    line.Answer([this, purchase](bool succeeded) {
        if (succeeded) {
            Report(purchase);
            return;
        }
        Ledger().DeleteKey(KeyOf(purchase));
        Fail(purchase.productId, "PaymentDeclined");
    });
}

void LocalPurchaseService::CancelOffer() {
    if (Offer()) Fail(std::exchange(offeredId, {}), "UserCancelled");
}

void LocalPurchaseService::ClearDeferredPayments() {
    for (Purchase purchase : UnfinishedPurchases()) {
        if (!purchase.deferred) continue;
        Ledger().DeleteKey(KeyOf(purchase));
        purchase.deferred = false;
        Enter(purchase);
        line.Tell([this, purchase] { Report(purchase); });
    }
}

void LocalPurchaseService::RepeatLastReport() {
    line.Tell([this] { Report(lastFinished); });
}

void LocalPurchaseService::Report(const Purchase& purchase) {
    // A purchase that cannot be reported yet stays in the ledger for the next restore.
    if (products.empty() || purchase.transactionId.empty()) return;
    for (Product& product : products)
        if (product.id == purchase.productId) product.receipt = purchase.receipt;

    if (listener.purchaseReported(purchase) == PurchaseAnswer::Pending) return;
    lastFinished = purchase;
    Ledger().DeleteKey(KeyOf(purchase));
    Ledger().Save();
}

void LocalPurchaseService::Fail(const std::string& productId, const std::string& reason) {
    line.Tell([this, productId, reason] {
        if (const Product* product = FindProduct(productId)) listener.purchaseFailed(*product, reason);
    });
}

}  // namespace platform
