/*
 * Turns compiler signatures into a table of names indexed by value, and searches that table.
 */
#include "engine/core/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace engine::detail {
namespace {

bool SameButForCase(std::string_view first, std::string_view second) {
    // The characters are taken as unsigned because tolower is undefined for negative values.
    return std::ranges::equal(
        first, second, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

std::vector<std::string_view> NamesInSignatures(std::span<const char* const> signatures) {
    std::vector<std::string_view> names;
    for (const char* signature : signatures) {
        const std::string_view name = LastIdentifier(signature);
        const bool isNumber = !name.empty() && (name.front() == '-' || std::isdigit(name.front()) != 0);
        // A gap keeps its place, so that a name's index stays equal to its value. Values 0, 1 and
        // 3 give four entries, the third of them empty.
        names.push_back(isNumber ? std::string_view() : name);
    }
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}

std::optional<int> IndexOfName(std::span<const std::string_view> names, std::string_view name, bool anyCase) {
    // Without this, an empty name would match the first gap.
    if (name.empty()) return std::nullopt;
    auto found = std::ranges::find(names, name);
    // An exact match wins, even over an earlier name that differs only in case.
    if (found == names.end() && anyCase) {
        found = std::ranges::find_if(names,
                                     [name](std::string_view known) { return SameButForCase(known, name); });
    }
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

}  // namespace engine::detail
