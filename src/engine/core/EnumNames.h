#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The names of enumerators and types, taken from the compiler so that none is spelled twice.
// Enumerations must be scoped, with values from 0 to 255.

namespace engine {
namespace detail {

inline constexpr int enumeratorLimit = 256;

/// From "... [Value = space::Name]" gives "Name"; from the cast that stands for an unnamed value, nothing.
constexpr std::string_view LastIdentifier(std::string_view signature) {
    const size_t end = signature.size() - 1;
    size_t start = end;
    while (signature[start - 1] != ':' && signature[start - 1] != ' ') {
        if (signature[start - 1] == ')') return {};
        --start;
    }
    return signature.substr(start, end - start);
}

template <auto Value>
constexpr const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Values>
constexpr auto Signatures(std::integer_sequence<int, Values...>) {
    return std::array<const char*, sizeof...(Values)>{ValueSignature<static_cast<Enum>(Values)>()...};
}

std::vector<std::string_view> NamesInSignatures(std::span<const char* const> signatures);
std::optional<int> IndexOfName(std::span<const std::string_view> names, std::string_view name, bool anyCase);

}  // namespace detail

/// The names by value, up to the last enumerator. A gap in the values has an empty name.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static constexpr auto signatures =
        detail::Signatures<Enum>(std::make_integer_sequence<int, detail::enumeratorLimit>());
    static const std::vector<std::string_view> names = detail::NamesInSignatures(signatures);
    return names;
}

template <class Enum>
std::string_view EnumName(Enum value) {
    const auto names = EnumNames<Enum>();
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> index = detail::IndexOfName(EnumNames<Enum>(), name, false);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    const auto names = EnumNames<Enum>();
    for (size_t index = 0; index < names.size(); ++index) {
        if (!names[index].empty()) values.push_back(static_cast<Enum>(index));
    }
    return values;
}

/// A class's name without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return detail::LastIdentifier(__PRETTY_FUNCTION__);
}

}  // namespace engine
