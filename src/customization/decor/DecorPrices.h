#pragma once

#include <vector>

#include "customization/decor/RoomDecorRecords.h"
#include "services/config/RemoteConfigBridge.h"

namespace customization {

/// Gives the single decorations the prices of remote configuration. One that it leaves out keeps its own.
void ApplyDecorPrices(const services::RemoteConfigBridge::RoomDecorData& record,
                      std::vector<RoomDecorRecords::Room>& rooms);

}  // namespace customization
