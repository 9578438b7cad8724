/*
 * Reads the emoji table from the content on first use and answers lookups from memory after that.
 * An emoji's number is its position among the children of the document's root element, counted
 * from 0, so reordering the file changes what existing numbers mean.
 */
#include "services/notifications/Emojis.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Content.h"

#include <pugixml.hpp>

namespace services {
namespace {

const ComponentRegistration<Emojis> registration;

std::vector<std::string> LoadTable() {
    constexpr std::string_view bytePrefix = "\\x";
    pugi::xml_document document;
    document.load_string(Content::Current().Text("xml", "Emoji/Emoji").c_str());

    std::vector<std::string> table;
    for (const pugi::xml_node& emoji : document.first_child()) {
        std::string& text = table.emplace_back(emoji.child_value());
        // Turns "\xF0\x9F" into "%F0%9F". The search resumes at the "%" just written, which cannot
        // match the prefix again.
        for (size_t at = text.find(bytePrefix); at != std::string::npos; at = text.find(bytePrefix, at))
            text.replace(at, bytePrefix.size(), "%");
    }
    return table;
}

}  // namespace

std::string Emojis::VratiEmoji(int emojiType) {
    // An empty table counts as not loaded, so a load that yields nothing is tried again at the
    // next call.
    if (table.empty()) table = LoadTable();
    return emojiType >= 0 && emojiType < std::ssize(table) ? table[emojiType] : std::string();
}

}  // namespace services
