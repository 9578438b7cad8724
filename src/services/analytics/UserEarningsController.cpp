/*
 * Keeps a saved total of earnings in dollars, reports new ones and refreshes the exchange rates.
 * The first frame subscribes the three handlers and starts a download if the rates are too old.
 * Amounts that arrive in dollars are added to the total and logged. Purchases take another path:
 * prices are collected by product beforehand, and a purchase is looked up, converted and logged
 * without changing the total.
 */
#include "services/analytics/UserEarningsController.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedMoment.h"
#include "platform/Device.h"
#include "services/analytics/AnalyticsManager.h"

#include <chrono>
#include <cmath>

namespace services {
namespace {

const ComponentRegistration<UserEarningsController> registration;

constexpr std::string_view totalEarningsKey = "USER_TOTAL_EARNINGS_PREFS_KEY";
constexpr std::string_view fetchTimeKey = "currency_fetch_success_time_prefs_key";
// One day.
constexpr std::chrono::minutes refreshInterval{1440};
/// The rates of every currency fill a few kilobytes. A far larger answer is something else, and reading and
/// saving it would hold up a frame.
constexpr std::size_t largestRates = 64 * 1024;

struct UserEarningsFloors {
    /// In US dollars.
    float user_floor_value;
    const char* event_name;
};

// The number in each name is the floor in cents: 0.3 dollars is "ltv_00030", 10 dollars is
// "ltv_01000".
constexpr UserEarningsFloors floors[] = {{0.1f, "ltv_00010"}, {0.3f, "ltv_00030"}, {0.5f, "ltv_00050"},
                                         {1, "ltv_00100"},    {5, "ltv_00500"},    {10, "ltv_01000"}};

/// A passed floor only leaves a marker; no event is sent for it.
void CheckEarningsFloors(float total) {
    for (const UserEarningsFloors& floor : floors) {
        // The total has to exceed a floor, not just reach it. Floors passed earlier are marked
        // again each time, which changes nothing: 0.6 marks the first three.
        if (total > floor.user_floor_value)
            PlayerPrefs::SetInt(fmt::format("logFloorPrefsKeyPrefix_{}", floor.event_name), 1);
    }
}

bool CheckIfCurrencyRefreshIsRequired() {
    const std::optional<Ticks> age =
        TimeSince(PlayerPrefs::GetString(fetchTimeKey), platform::Device::Current().Now());
    // Without a known age the rates count as outdated, so they are fetched.
    if (!age) return true;
    Log::Warning("difference.Minutes: {}", std::chrono::duration<double, std::ratio<60>>(*age).count());
    return *age > refreshInterval;
}

void TakeExchangeRates(const platform::HttpResponse& response) {
    // The size is tested before the text is parsed or saved. All failures leave the earlier rates
    // and the fetch time untouched.
    if (!response.Succeeded()) {
        Log::Warning("The exchange rates could not be downloaded: {}", response.error);
    } else if (response.body.size() > largestRates ||
               !CurrencyConversationHelper::StoreJsonInMemory(response.body)) {
        Log::Warning("The downloaded exchange rates are unusable");
    } else {
        // Written only after the rates were stored, so a failed download is tried again at the
        // next start and not a day later.
        PlayerPrefs::SetString(fetchTimeKey, EncodeMoment(platform::Device::Current().Now()));
        PlayerPrefs::Save();
    }
}

}  // namespace

void UserEarningsController::Describe(Schema<UserEarningsController>& schema) {
    schema.Required("exchangeRatesUrl", &UserEarningsController::exchangeRatesUrl);
}

float UserEarningsController::UserTotalEarningsInUsDollars() {
    const float saved = PlayerPrefs::GetFloat(totalEarningsKey);
    // A saved value that is negative, infinite or not a number counts as 0; otherwise it would
    // spoil every later sum.
    return std::isfinite(saved) && saved > 0 ? saved : 0;
}

void UserEarningsController::OnFirstFrame() {
    addNewUserEarningsEvent.Add(this, &UserEarningsController::AddNewUserEarningsHandler);
    addNewInAppPriceEvent.Add(this, &UserEarningsController::AddNewInAppPriceHandler);
    addNewInappToEarnings.Add(this, &UserEarningsController::AddNewInAppToEarningsHandler);
    // The answer arrives later. A conversion made before then fixes the older rates in the
    // converter.
    if (CheckIfCurrencyRefreshIsRequired())
        platform::Device::Current().HttpGet(exchangeRatesUrl, TakeExchangeRates);
}

void UserEarningsController::AddNewUserEarningsHandler(float dollars, RevenueTypeForLog revenueType) {
    const float total = UserTotalEarningsInUsDollars() + dollars;
    PlayerPrefs::SetFloat(totalEarningsKey, total);
    CheckEarningsFloors(total);
    PlayerPrefs::Save();
    AnalyticsManager::Instance()->LogLTVEvent(dollars, revenueType);
}

void UserEarningsController::AddNewInAppPriceHandler(const std::string& productId, const InAppPrice& price) {
    // Keeps the first price given for a product; later ones for the same product are ignored.
    inappPricesDictionary.try_emplace(productId, price);
}

void UserEarningsController::AddNewInAppToEarningsHandler(const std::string& productId) {
    float dollars = 0;
    // An unknown product, or a currency without a rate, leaves 0, and the purchase is still logged
    // with that amount.
    if (const auto entry = inappPricesDictionary.find(productId); entry != inappPricesDictionary.end())
        dollars = converter.ReturnPriceInUSDollars(entry->second.isoCurrencyCode, entry->second.inappValue);
    AnalyticsManager::Instance()->LogLTVEvent(dollars, RevenueTypeForLog::Iap);
}

}  // namespace services
