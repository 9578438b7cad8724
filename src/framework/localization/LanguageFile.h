#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are written by name, in English in each feature's `.texts.yaml` and translated in
// `localization/<language>.translation.yaml`. The bake turns them into one XML file a language, whose lines
// go by position, in the order of the names.

namespace framework {

using TextsByName = std::map<std::string, std::string, std::less<>>;

/// The kind under which the language files are baked.
inline constexpr std::string_view languageFileKind = "language";
inline constexpr std::string_view textKind = "text";
inline constexpr std::string_view translationKind = "translation";

/// With "&amp;" for each ampersand. Throws a ContentError when one name has two different texts.
TextsByName EnglishTexts();
/// The same names, in English where the language has no translation.
TextsByName TranslatedTexts(std::string_view languageId);

/// The texts must be valid XML content.
std::string WriteLanguageFile(const std::vector<std::string>& lines);
/// The inner markup of each child of the document's first node; none when the file is not XML.
std::optional<std::vector<std::string>> ReadLanguageFile(std::string_view xml);

std::string ReplaceAll(std::string text, std::string_view code, std::string_view replacement);

}  // namespace framework
