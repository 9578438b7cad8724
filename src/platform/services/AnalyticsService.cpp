#include "platform/services/AnalyticsService.h"

#include <fmt/format.h>

namespace platform {

std::string EventParameter::ValueAsText() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace platform
