/*
 * Stores one text and tells its labels, and after them the textRefreshed channel, when
 * LocalizeAsset or Refresh is called; SetData only stores.
 */
#include "framework/localization/ScriptableText.h"

#include "framework/localization/LocalizeMe.h"

namespace framework {

ScriptableText::ScriptableText(std::string textName, std::string english)
    : name(std::move(textName)), textData(std::move(english)) {}

void ScriptableText::SetData(int number, std::string text) {
    numberInXML = number;
    textData = std::move(text);
}

void ScriptableText::LocalizeAsset(std::string text) {
    textData = std::move(text);
    Refresh();
}

void ScriptableText::Refresh() {
    // Walks a copy, so that a label may register or unregister while it is being refreshed without
    // upsetting the loop.
    for (const Handle<LocalizeMe>& label : std::vector(listeners)) {
        if (label) label->RefreshMe();
    }
    textRefreshed.Raise();
}

void ScriptableText::RegisterNewListener(LocalizeMe& label) {
    listeners.emplace_back(label);
}

void ScriptableText::DeleteListener(const LocalizeMe& label) {
    // Sweeps out handles whose label is gone as well.
    std::erase_if(listeners,
                  [&](const Handle<LocalizeMe>& listener) { return !listener || listener.Get() == &label; });
}

}  // namespace framework
