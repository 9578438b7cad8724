/*
 * Collects texts by name from the content, writes a list of lines as XML and reads such XML back.
 * TranslatedTexts starts from EnglishTexts and only overwrites values, so each language has the
 * same names in the same sorted order. Ampersands are escaped when texts are collected and
 * entities are left alone when a file is read, so "&amp;" survives the round trip.
 */
#include "framework/localization/LanguageFile.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/assets/Content.h"
#include "framework/core/Namespaces.h"

namespace framework {
namespace {

std::string Escaped(const Node& text) {
    return ReplaceAll(text.AsString(), "&", "&amp;");
}

std::string InnerMarkup(const pugi::xml_node& line) {
    std::ostringstream markup;
    // Raw printing adds no line breaks or indents, and without escapes the entities that the
    // parser left alone are not escaped again.
    for (const pugi::xml_node& child : line)
        child.print(markup, "", pugi::format_raw | pugi::format_no_escapes);
    return markup.str();
}

}  // namespace

TextsByName EnglishTexts() {
    const Content& content = Content::Current();
    TextsByName texts;
    for (const std::string& address : content.Addresses(textKind)) {
        const Node written = content.Written(textKind, address);
        // The name is what follows the last slash; without a slash, npos + 1 is 0 and the whole
        // address is the name. A name may recur as long as its text is the same.
        const auto [text, isNew] = texts.emplace(address.substr(address.rfind('/') + 1), Escaped(written));
        if (!isNew && text->second != Escaped(written)) {
            written.Fail(fmt::format("the text {} is \"{}\" elsewhere", text->first, text->second));
        }
    }
    return texts;
}

TextsByName TranslatedTexts(std::string_view languageId) {
    const Content& content = Content::Current();
    TextsByName texts = EnglishTexts();
    const std::string address = fmt::format("localization/{}", languageId);
    if (!content.Has(translationKind, address)) return texts;

    const Node translations = content.Written(translationKind, address);
    for (const auto& [name, translation] : translations.Entries()) {
        const auto text = texts.find(name);
        if (text == texts.end()) translation.Fail(fmt::format("there is no English text {}", name));
        text->second = Escaped(translation);
    }
    return texts;
}

std::string WriteLanguageFile(const std::vector<std::string>& lines) {
    std::string xml = "<root>";
    for (std::size_t index = 0; index < lines.size(); ++index) {
        xml += fmt::format("\n<line size=\"1.0\" id=\"{}\">{}</line>", index, lines[index]);
    }
    return xml + "\n</root>";
}

std::optional<std::vector<std::string>> ReadLanguageFile(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_full & ~pugi::parse_escapes,
                              pugi::encoding_utf8)) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    // The parser keeps an XML declaration as a node of its own, so root comes first only because
    // WriteLanguageFile writes none. The id is not read; order alone counts.
    for (const pugi::xml_node& line : document.first_child()) lines.push_back(InnerMarkup(line));
    return lines;
}

std::string ReplaceAll(std::string text, std::string_view code, std::string_view replacement) {
    // An empty code would match at every position and the loop would never end.
    if (code.empty()) return text;
    // The search resumes after the replacement, so the "&" of a new "&amp;" is not replaced again.
    for (std::size_t at = text.find(code); at != std::string::npos;
         at = text.find(code, at + replacement.size())) {
        text.replace(at, code.size(), replacement);
    }
    return text;
}

}  // namespace framework
