/*
 * Reads one value of the configuration service as text and converts it to the type asked for.
 */
#include "services/config/RemoteConfigBridge.h"

#include "platform/services/OutsideServices.h"
#include "platform/services/RemoteConfigService.h"

#include <cstdlib>

namespace services {

template <class T>
T RemoteConfigBridge::ReturnSimpleRCData(const std::string& parameterName) const {
    const std::string value = platform::OutsideServices::RemoteConfig().Value(parameterName);
    if constexpr (std::is_same_v<T, bool>) {
        // Once the flag is set only the exact text true counts; TRUE, 1 or an empty text gives
        // false.
        return !remoteConfigInitialized || value == "true";
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Parsing stops at the decimal point, so 12.9 gives 12 even for a float; text with no
        // leading number gives 0.
        return static_cast<T>(std::strtoll(value.c_str(), nullptr, 10));
    } else {
        return value;
    }
}

// The template's body is visible only here, so another T needs its own line or its callers fail to
// link.
template bool RemoteConfigBridge::ReturnSimpleRCData(const std::string&) const;
template int RemoteConfigBridge::ReturnSimpleRCData(const std::string&) const;
template float RemoteConfigBridge::ReturnSimpleRCData(const std::string&) const;
template std::string RemoteConfigBridge::ReturnSimpleRCData(const std::string&) const;

}  // namespace services
