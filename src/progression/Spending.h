#pragma once

#include <string>

#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"
#include "services/ads/GameAdInfo.h"
#include "services/analytics/LogTypes.h"

namespace progression {

/// Takes the price. With too little in the wallet it opens the shop and returns false.
bool PayOrOpenShop(CurrencyType currency, int price);
/// The same, and logs the spend.
bool PayOrOpenShop(CurrencyType currency, int price, services::SpendPlacementTypeForLog placement,
                   const std::string& itemId);

/// Shows a rewarded video, or the no-internet dialog. The reward arrives on the placement's own channel.
void ShowVideoIfOnline(const services::GameAdInfo& video);

}  // namespace progression
