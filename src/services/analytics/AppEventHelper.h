#pragma once

#include "framework/core/Identifiers.h"
#include "framework/core/Singleton.h"
#include "platform/services/AnalyticsService.h"
#include "services/ads/GameAdInfo.h"
#include "services/analytics/LogTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace services {

class AnalyticsEventsQueue;
class AnalyticsManager;

/// Builds every analytics event of the game. Features call it on the main thread, through
/// `AnalyticsManager::Instance()`.
class AppEventHelper : public Singleton<AnalyticsManager> {
public:
    enum class AnalyticsType { AnalyticsService, AttributionService };
    using ParameterObject = platform::EventParameter;

    AppEventHelper();

    /// A one-time event is sent at most once in an installation.
    void LogEvent(std::initializer_list<AnalyticsType> analyticsTypesList, bool oneTimeLogEvent,
                  const std::string& eventName, const std::vector<ParameterObject>& parameters = {});

    /// Each first-time step is sent at most once in an installation.
    void LogFTUEEvent(const std::string& step);
    void LogEconomySpendVirtualCurrency(CurrencyType currencyType, SpendPlacementTypeForLog placement,
                                        const std::string& itemId, int value);
    void LogEconomyEarnVirtualCurrency(CurrencyType currencyType, SourceTypeForLog source,
                                       EarnPlacementTypeForLog placement, int value);
    /// Takes the balances after a payment, and logs only if one of them has run low.
    void LogEngageZeroHelps(int coins, int diamonds);
    void LogGameplaySwingfall(int levelDuration, const std::string& levelProgress);

    /// An impression needs only its placement.
    void LogPurchaseStatus(PurchaseStatusType status, PlacementTypeForLog placement,
                           const std::string& iapId = {}, const std::string& receipt = {},
                           const std::string& coin = "0", const std::string& candy = "0");
    void LogPaidAdImpression(const GameAdInfo& ad, float dollars, const std::string& valueMicros);
    void LogPaidAdClick(const GameAdInfo& ad);
    void LogRewardedVideoWatchedEvent();
    void LogLTVEvent(float dollars, RevenueTypeForLog revenueType);

    static std::string GetLevelIndexFormated();
    /// Empty in the scenes and rooms that have no name in the logs.
    static std::string GetSceneForLog();

    /// Whole seconds since the manager started.
    int analyticsTimer = 0;

protected:
    /// Logs nothing, and leaves no markers.
    bool inTestMode = false;
    bool attributionStarted = false;
    /// Shared with the worker that starts the service.
    const std::shared_ptr<AnalyticsEventsQueue> analyticsEventsQueue;

private:
    void LogToAnalytics(const std::string& eventName, const std::vector<ParameterObject>& parameters);
    void LogAttributionEvent(const std::string& eventName,
                             const std::vector<ParameterObject>& parameters) const;
};

}  // namespace services
