/*
 * Builds the game's events and passes them to two services. Most methods gather named parameters
 * and go through LogToAnalytics to LogEvent, which applies the test mode and sends each event to
 * the analytics queue or to attribution. One-time events and first-time steps are held to one
 * sending by markers in the saved preferences. Level and scene labels are read from the global
 * state at the moment of the call, so an event has to be logged before that state moves on.
 */
#include "services/analytics/AppEventHelper.h"

#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "platform/services/AttributionService.h"
#include "platform/services/OutsideServices.h"
#include "progression/Amounts.h"
#include "services/analytics/AnalyticsEventsQueue.h"
#include "services/analytics/AnalyticsManager.h"

namespace services {
namespace {

/// Earnings are sent under this name too.
const std::string economyEvent = "economy_spend_virtual_currency";
constexpr std::string_view videosWatchedKey = "RewardedVideoWatched";
// Fewer coins than this count as running low; exactly 100 do not.
constexpr int lowCoins = 100;

template <class Enum>
std::string Name(Enum value) {
    return std::string(EnumName(value));
}

// Every currency other than coins is reported as candy.
std::string CurrencyName(CurrencyType currency) {
    return Name(currency == CurrencyType::Coins ? CurrencyTypeForLog::coins : CurrencyTypeForLog::candy);
}

/// Leaves a marker, and answers whether this is the first time.
bool MarkOnce(const std::string& name) {
    // Name and suffix are joined without a separator, so "rw_watched_03" is kept under
    // "rw_watched_03logged_prefs_key". Installations already hold such keys; changing the pattern
    // would send their one-time events again.
    const std::string key = name + "logged_prefs_key";
    if (PlayerPrefs::HasKey(key)) return false;
    PlayerPrefs::SetString(key, "set");
    return true;
}

/// The reports have "ad_format" and "ad_placement" the wrong way round.
std::vector<platform::EventParameter> DescribeAd(const GameAdInfo& ad) {
    return {
        {"ad_format", Name(ad.adPlacement)}, {"ad_unit_id", ad.adUnitID}, {"ad_placement", Name(ad.adType)}};
}

SceneTypeForLog RoomForLog(ModelReferenceId room) {
    switch (room) {
        case ModelReferenceId::LivingroomModel: return SceneTypeForLog::Livingroom;
        case ModelReferenceId::KitchenModel: return SceneTypeForLog::Kitchen;
        case ModelReferenceId::BathroomModel: return SceneTypeForLog::Bathroom;
        case ModelReferenceId::BedroomModel: return SceneTypeForLog::Bedroom;
        default: return SceneTypeForLog::None;
    }
}

SceneTypeForLog SceneForLog(SceneReferenceId scene) {
    switch (scene) {
        // The main scene contains several rooms, so its label comes from the current room. The
        // other scenes have one label each.
        case SceneReferenceId::Main_Scene: return RoomForLog(Constants::currentRoom);
        case SceneReferenceId::Egypt_Scene: return SceneTypeForLog::Egypt;
        case SceneReferenceId::Greece_Scene: return SceneTypeForLog::Greece;
        case SceneReferenceId::Future_Scene: return SceneTypeForLog::Future;
        case SceneReferenceId::Stone_Scene: return SceneTypeForLog::StoneAge;
        case SceneReferenceId::Pirate_Scene: return SceneTypeForLog::Pirate;
        case SceneReferenceId::Connect4_Scene: return SceneTypeForLog::ConnectMiniGame;
        case SceneReferenceId::GetItRight_Scene: return SceneTypeForLog::GetItRightMiniGame;
        case SceneReferenceId::RocketGame_Scene: return SceneTypeForLog::RocketMiniGame;
        case SceneReferenceId::WhackGame_Scene: return SceneTypeForLog::WhackAMoleMiniGame;
        case SceneReferenceId::Swingfall_Scene: return SceneTypeForLog::Swingfall;
        default: return SceneTypeForLog::None;
    }
}

}  // namespace

// The header only declares the queue's type, so the queue is created here, where the type is
// complete. It exists from construction on and can take events before any service has started.
AppEventHelper::AppEventHelper() : analyticsEventsQueue(std::make_shared<AnalyticsEventsQueue>()) {}

void AppEventHelper::LogEvent(std::initializer_list<AnalyticsType> analyticsTypesList, bool oneTimeLogEvent,
                              const std::string& eventName, const std::vector<ParameterObject>& parameters) {
    // The order of these tests matters: MarkOnce writes the marker as it answers, so it must run
    // only outside test mode and only for one-time events.
    if (inTestMode || (oneTimeLogEvent && !MarkOnce(eventName))) return;
    // One call can address both services. The marker was tested once above, so it covers all
    // targets together.
    for (const AnalyticsType target : analyticsTypesList) {
        if (target == AnalyticsType::AnalyticsService)
            analyticsEventsQueue->Log(eventName, parameters);
        else
            LogAttributionEvent(eventName, parameters);
    }
}

void AppEventHelper::LogFTUEEvent(const std::string& step) {
    // The marker is made from the step and not from the event name. All steps share the name
    // "ftue", so LogEvent's own one-time check would let only the first of them through. Steps and
    // one-time events share one set of markers, so a step must not bear the name of such an event.
    if (inTestMode || !MarkOnce(step)) return;
    const bool firstSession = PlayerPrefs::GetInt(SavedKeys::session) == 1;
    LogToAnalytics("ftue", {{"ftu_step", step},
                            {"ftu_time_spent", analyticsTimer},
                            {"ftu_first_session", firstSession ? "true" : "false"}});
}

void AppEventHelper::LogEconomySpendVirtualCurrency(CurrencyType currencyType,
                                                    SpendPlacementTypeForLog placement,
                                                    const std::string& itemId, int value) {
    LogToAnalytics(economyEvent, {{"level_index", GetLevelIndexFormated()},
                                  {"virtual_currency_name", CurrencyName(currencyType)},
                                  {"location", Name(placement)},
                                  {"item_id", itemId},
                                  {"value_economy", std::to_string(value)}});
}

void AppEventHelper::LogEconomyEarnVirtualCurrency(CurrencyType currencyType, SourceTypeForLog source,
                                                   EarnPlacementTypeForLog placement, int value) {
    // With the event name shared, the parameters tell the two directions apart: an earning has
    // "source" and "placement", a spending has "location" and "item_id". The value is sent as text
    // in both.
    LogToAnalytics(economyEvent, {{"level_index", GetLevelIndexFormated()},
                                  {"virtual_currency_name", CurrencyName(currencyType)},
                                  {"source", Name(source)},
                                  {"placement", Name(placement)},
                                  {"value_economy", std::to_string(value)}});
}

void AppEventHelper::LogEngageZeroHelps(int coins, int diamonds) {
    // Past this line at least one balance is low, so at most one of the two corrections below
    // applies. For example, 40 coins and 0 diamonds give both, 40 and 3 give coins, 250 and 0 give
    // candy.
    if (coins >= lowCoins && diamonds > 0) return;
    CurrencyTypeForLog lacking = CurrencyTypeForLog::both;
    if (diamonds > 0) lacking = CurrencyTypeForLog::coins;
    if (coins >= lowCoins) lacking = CurrencyTypeForLog::candy;
    LogToAnalytics("engage_zero_helps", {{"level_index", GetLevelIndexFormated()},
                                         {"level_name", GetSceneForLog()},
                                         {"help_type", Name(lacking)}});
}

void AppEventHelper::LogGameplaySwingfall(int levelDuration, const std::string& levelProgress) {
    // The level name is the selected world here, while the other events that carry this parameter
    // put the scene or room in it.
    LogToAnalytics("gameplay_Swingfall", {{"level_name", Name(Constants::selectedWorld)},
                                          {"level_index", GetLevelIndexFormated()},
                                          {"level_duration", levelDuration},
                                          {"level_progress", levelProgress}});
}

void AppEventHelper::LogPurchaseStatus(PurchaseStatusType status, PlacementTypeForLog placement,
                                       const std::string& iapId, const std::string& receipt,
                                       const std::string& coin, const std::string& candy) {
    const std::string level = GetLevelIndexFormated();
    const std::string scene = GetSceneForLog();
    // These two parameters are all that a pending or failed purchase sends.
    std::vector<ParameterObject> parameters = {{"iap_id", iapId}, {"receipt", receipt}};
    const auto addPlace = [&](const std::string& summary) {
        parameters.insert(parameters.end(),
                          {{"level_index", level}, {"level_name", scene}, {"inapp_full", summary}});
    };

    if (status == PurchaseStatusType::impression) {
        // Replaces the purchase's parameters, since an impression has no product yet. It must come
        // before addPlace, whose additions it would wipe out.
        parameters = {{"iap_placement", Name(placement)}};
        // The summary repeats the single values in one string. The shop opened at level 7 in the
        // kitchen gives "shop*007*Kitchen".
        addPlace(fmt::format("{}*{}*{}", Name(placement), level, scene));
    } else if (status == PurchaseStatusType::started || status == PurchaseStatusType::completed) {
        // For a product "pack" with 500 coins, bought at level 7 in the kitchen, this gives
        // "007*Kitchen*pack*coin:500*candy:0".
        addPlace(fmt::format("{}*{}*{}*coin:{}*candy:{}", level, scene, iapId, coin, candy));
    }
    LogToAnalytics("purchase_status_" + Name(status), parameters);
}

void AppEventHelper::LogPaidAdImpression(const GameAdInfo& ad, float dollars,
                                         const std::string& valueMicros) {
    // Starts from the same three parameters as a click, then adds the place and the amount.
    std::vector<ParameterObject> parameters = DescribeAd(ad);
    parameters.insert(parameters.end(), {{"level_index", GetLevelIndexFormated()},
                                         {"level_name", GetSceneForLog()},
                                         {"value", static_cast<double>(dollars)},
                                         {"valuemicros", valueMicros}});
    LogToAnalytics("paid_ad_impression", parameters);
}

void AppEventHelper::LogPaidAdClick(const GameAdInfo& ad) {
    LogToAnalytics("paid_ad_cl", DescribeAd(ad));
}

void AppEventHelper::LogRewardedVideoWatchedEvent() {
    const int watched = progression::SavedAmount(videosWatchedKey, 0) + 1;
    PlayerPrefs::SetInt(videosWatchedKey, watched);
    // Only the counts 1, 3, 5 and 10 have an event of their own. Any other count falls back to 1,
    // whose marker normally exists since the first video, so nothing is sent: the 3rd video sends
    // "rw_watched_03", the 4th nothing.
    const int milestone = watched == 3 || watched == 5 || watched == 10 ? watched : 1;
    LogEvent({AnalyticsType::AttributionService}, true, fmt::format("rw_watched_{:02}", milestone));
}

void AppEventHelper::LogLTVEvent(float dollars, RevenueTypeForLog revenueType) {
    // An in-app or ad amount is sent twice, under its own name and in the total; the type Total
    // reaches only the total.
    const std::vector<ParameterObject> amount = {{"value", static_cast<double>(dollars)},
                                                 {"currency", "USD"}};
    if (revenueType == RevenueTypeForLog::Iap) LogToAnalytics("ltv_iap", amount);
    if (revenueType == RevenueTypeForLog::AdRevenue) LogToAnalytics("ltv_adrevenue", amount);
    // Whoever reads the reports adds these up.
    LogToAnalytics("ltv_total", amount);
}

std::string AppEventHelper::GetLevelIndexFormated() {
    // Pads to three digits, so that level 7 becomes "007". Longer numbers are not cut.
    return fmt::format("{:03}", Constants::level);
}

std::string AppEventHelper::GetSceneForLog() {
    // The scene's name must be spelled like its enum value. A name that does not parse ends as an
    // empty label, as does a scene without one.
    const auto scene = ParseEnum<SceneReferenceId>(World::Current().SceneName());
    const SceneTypeForLog type = scene ? SceneForLog(*scene) : SceneTypeForLog::None;
    return type == SceneTypeForLog::None ? std::string() : Name(type);
}

void AppEventHelper::LogToAnalytics(const std::string& eventName,
                                    const std::vector<ParameterObject>& parameters) {
    LogEvent({AnalyticsType::AnalyticsService}, false, eventName, parameters);
}

void AppEventHelper::LogAttributionEvent(const std::string& eventName,
                                         const std::vector<ParameterObject>& parameters) const {
    // Unlike analytics events, these are not kept for later.
    if (!attributionStarted) return;
    std::map<std::string, std::string> values;
    // Attribution takes text only, so numbers are converted. If a key occurred twice, the last
    // value would win.
    for (const ParameterObject& parameter : parameters) values[parameter.key] = parameter.ValueAsText();
    platform::OutsideServices::Attribution().SendEvent(eventName, values);
}

}  // namespace services
