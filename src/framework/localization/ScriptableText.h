#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/Namespaces.h"

namespace framework {

class LocalizeMe;

/// One translatable text in the current language, and the labels that show it.
class ScriptableText {
public:
    ScriptableText(std::string textName, std::string english);

    /// Takes the text and shows it on every label.
    void LocalizeAsset(std::string text);
    void Refresh();

    void RegisterNewListener(LocalizeMe& label);
    void DeleteListener(const LocalizeMe& label);

    std::string name;
    /// As it stands in the language file, where an ampersand is "&amp;".
    std::string textData;

private:
    std::vector<Handle<LocalizeMe>> listeners;
};

}  // namespace framework
