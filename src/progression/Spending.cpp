/*
 * Pairs a payment or a rewarded video with the dialog that opens when it cannot go ahead. The
 * logging overload pays through the plain one, so the price is checked and taken in a single
 * place.
 */
#include "progression/Spending.h"

#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"
#include "progression/EconomyManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace progression {

bool PayOrOpenShop(CurrencyType currency, int price) {
    EconomyManager& wallet = *EconomyManager::Instance();
    // A refused payment leaves the wallet as it was: 30 coins against a price of 50 opens the shop
    // and keeps the 30.
    if (!wallet.IsDecrementAvailable(currency, price)) {
        UIManager::Instance()->ActivateDialog(DialogReferenceId::ShopDialog);
        return false;
    }
    wallet.DecrementValue(currency, price);
    return true;
}

bool PayOrOpenShop(CurrencyType currency, int price, services::SpendPlacementTypeForLog placement,
                   const std::string& itemId) {
    // Returning here keeps unpaid attempts out of the spend log.
    if (!PayOrOpenShop(currency, price)) return false;
    services::AnalyticsManager::Instance()->LogEconomySpendVirtualCurrency(currency, placement, itemId,
                                                                           price);
    return true;
}

void ShowVideoIfOnline(const services::GameAdInfo& video) {
    if (Constants::InternetAvailable()) {
        services::AdsManager::Instance()->ShowAd(video);
    } else {
        UIManager::Instance()->ActivateDialog(DialogReferenceId::NoInternetDialog);
    }
}

}  // namespace progression
