#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Something the store sells.
struct Product {
    std::string id;
    bool availableToPurchase = false;
    float localizedPrice = 0;
    std::string localizedPriceText;
    std::string isoCurrencyCode;
    /// Of its last purchase in this run.
    std::string receipt;
};

/// A purchase that the store reports at every start, until the game has answered Complete.
struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    /// Ordered, but not paid for yet. It is reported again when it is.
    bool deferred = false;
};

enum class PurchaseAnswer { Complete, Pending };

/// What the store reports, on the main thread.
struct PurchaseListener {
    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    std::function<PurchaseAnswer(const Purchase&)> purchaseReported;
    std::function<void(const Product&, const std::string& reason)> purchaseFailed;
};

/// An app store's purchase service, for consumable products.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, PurchaseListener listener) = 0;
    /// None for an id that was not given to Initialize.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    virtual void StartPurchase(const std::string& productId) = 0;
    /// Has the unfinished purchases of earlier runs reported.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> onDone) = 0;
};

}  // namespace platform
