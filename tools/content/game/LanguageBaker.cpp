/*
 * Bakes one file of texts for each language the game lists. LanguageFiles makes an address from
 * the folder and the language's ID, and BakeLanguageFile cuts the folder off again to find the
 * texts. The fingerprint hashes a full bake, so it follows whatever changes the output.
 */
#include "engine/assets/Node.h"
#include "engine/assets/Pipeline.h"
#include "engine/core/Hash.h"
#include "framework/localization/LanguageFile.h"
#include "framework/localization/ScriptableTextContainer.h"

namespace framework {
namespace {

constexpr std::string_view folder = ScriptableTextContainer::pathToLocalizationFile;

std::vector<std::string> LanguageFiles() {
    std::vector<std::string> addresses;
    for (const LanguagesSO& language : ScriptableTextContainer::LoadLanguages()) {
        addresses.push_back(std::string(folder) + language.languageID);
    }
    return addresses;
}

std::string BakeLanguageFile(const std::string& address) {
    std::vector<std::string> lines;
    for (const auto& [name, text] : TranslatedTexts(address.substr(folder.size()))) {
        // Each text is written and read back alone, so that a failure can name the text at fault.
        if (ReadLanguageFile(WriteLanguageFile({text})) != std::vector{text}) {
            throw ContentError(fmt::format(
                "{}: the text {} is not valid XML; its only tags may be <b> and <i>", address, name));
        }
        lines.push_back(text);
    }
    return WriteLanguageFile(lines);
}

const Registered<Baker> languageBaker({
    .kind = languageFileKind,
    .fingerprint = [](const std::string& address) { return HashText(BakeLanguageFile(address)); },
    .bake = BakeLanguageFile,
    .addresses = LanguageFiles,
});

}  // namespace
}  // namespace framework
