/*
 * Converts prices through a table that gives each currency's rate against one common base. The
 * table's text lives in the saved preferences and is seeded from the game's content when nothing
 * is saved. One parser serves both storing and reading, so both apply the same rules.
 */
#include "services/analytics/CurrencyConversationHelper.h"

#include "engine/assets/Content.h"
#include "framework/core/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace services {
namespace {

constexpr std::string_view savedRatesKey = "json_currency_prefs_key";
constexpr std::string_view shippedRates = "CurrencyRates/currency_rates";
constexpr const char* dollar = "USD";

/// Only the rates that are numbers above 0.
std::map<std::string, float> ParseRates(const std::string& text) {
    using Limits = std::numeric_limits<float>;
    std::map<std::string, float> rates;
    // Parsing without exceptions turns broken text into a discarded value, where find reaches the
    // end, so the result is an empty table.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto table = json.find("rates");
    if (table == json.end() || !table->is_object()) return rates;

    for (const auto& entry : table->items()) {
        const double rate = entry.value().is_number() ? entry.value().get<double>() : 0;
        // The lower limit is the smallest normal positive float. Zero and negative rates fail
        // here, which keeps the later division from meeting a zero.
        if (rate >= Limits::min() && rate <= Limits::max()) rates[entry.key()] = static_cast<float>(rate);
    }
    return rates;
}

std::string GetJsonFromMemory() {
    if (!PlayerPrefs::HasKey(savedRatesKey))
        CurrencyConversationHelper::StoreJsonInMemory(Content::Current().Text("json", shippedRates));
    return PlayerPrefs::GetString(savedRatesKey);
}

}  // namespace

float CurrencyConversationHelper::ReturnPriceInUSDollars(const std::string& isoCurrencyCode,
                                                         float valueForConverting) {
    if (!currencyConversationsDictionary) currencyConversationsDictionary = ParseRates(GetJsonFromMemory());
    const std::map<std::string, float>& rates = *currencyConversationsDictionary;
    if (!rates.contains(isoCurrencyCode) || !rates.contains(dollar)) return 0;
    // Goes through the base: with rates of 0.8 for the currency and 1.2 for the dollar, a price of
    // 8 is 10 in the base and 12 dollars.
    return valueForConverting / rates.at(isoCurrencyCode) * rates.at(dollar);
}

bool CurrencyConversationHelper::StoreJsonInMemory(const std::string& json) {
    if (!ParseRates(json).contains(dollar)) return false;
    PlayerPrefs::SetString(savedRatesKey, json);
    PlayerPrefs::Save();
    return true;
}

}  // namespace services
