#pragma once

#include <fmt/format.h>

#include <array>

#include "platform/PreferenceStore.h"

namespace play {

/// A saved key as the `save` command would write it.
inline std::string DescribeSaved(const std::string& key, const platform::PreferenceStore::Value& value) {
    constexpr std::array forms{"save \"{}\" int {}", "save \"{}\" float {}", "save \"{}\" string \"{}\""};
    return std::visit(
        [&](const auto& held) { return fmt::format(fmt::runtime(forms[value.index()]), key, held); }, value);
}

}  // namespace play
