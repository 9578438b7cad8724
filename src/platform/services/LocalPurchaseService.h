#pragma once

#include "platform/services/PurchaseService.h"
#include "platform/services/ServiceLine.h"

namespace platform {

/// Stands in for an app store, and charges nothing. Whoever draws the purchase sheet reads the offer from it
/// and tells it what the player chose. Unfinished purchases are kept in the save.
class LocalPurchaseService : public PurchaseService {
public:
    void Initialize(const std::vector<std::string>& productIds, PurchaseListener listener) override;
    const Product* FindProduct(const std::string& id) const override;
    void StartPurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> onDone) override;

    /// The product on the purchase sheet, if that is open.
    const Product* Offer() const { return FindProduct(offeredId); }
    void AcceptOffer();
    void CancelOffer();

    /// Clears the payment of every deferred purchase.
    void ClearDeferredPayments();
    /// Reports the last finished purchase once more, as a store may that never heard the answer.
    void RepeatLastReport();

    ServiceLine line;
    /// Leaves the payment of accepted offers open.
    bool defersPayments = false;

private:
    void Report(const Purchase& purchase);
    void Fail(const std::string& productId, const std::string& reason);

    PurchaseListener listener;
    std::vector<Product> products;
    std::string offeredId;
    Purchase lastFinished;
};

}  // namespace platform
