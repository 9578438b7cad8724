#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/CurrencyConversationHelper.h"
#include "services/analytics/LogTypes.h"

namespace services {

/// Reports in US dollars what ads and purchases have earned, and keeps the exchange rates fresh. The lifetime
/// total and its floors count ads only. There must be one in a run.
class UserEarningsController : public Component {
public:
    struct InAppPrice {
        float inappValue = 0;
        std::string isoCurrencyCode;
    };

    /// Carries US dollars.
    static inline Channel<float, RevenueTypeForLog> addNewUserEarningsEvent;
    /// These two carry a product id.
    static inline Channel<const std::string&, const InAppPrice&> addNewInAppPriceEvent;
    static inline Channel<const std::string&> addNewInappToEarnings;

    static void Describe(Schema<UserEarningsController>& schema);

    static float UserTotalEarningsInUsDollars();

private:
    void OnFirstFrame() override;

    void AddNewUserEarningsHandler(float dollars, RevenueTypeForLog revenueType);
    void AddNewInAppPriceHandler(const std::string& productId, const InAppPrice& price);
    void AddNewInAppToEarningsHandler(const std::string& productId);

    std::string exchangeRatesUrl;
    std::map<std::string, InAppPrice> inappPricesDictionary;
    CurrencyConversationHelper converter;
};

}  // namespace services
