#pragma once

#include "framework/core/Namespaces.h"

#include <map>
#include <optional>
#include <string>

namespace services {

/// Converts store prices to US dollars, with the rates downloaded last or else those that come with the game.
/// It reads them at its first conversion, and keeps to them.
class CurrencyConversationHelper {
public:
    /// 0 for a currency without a usable rate.
    float ReturnPriceInUSDollars(const std::string& isoCurrencyCode, float valueForConverting);

    /// Saves a downloaded text, unless it has no rate for the dollar. Answers whether it did.
    static bool StoreJsonInMemory(const std::string& json);

private:
    std::optional<std::map<std::string, float>> currencyConversationsDictionary;
};

}  // namespace services
