#pragma once

#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "framework/core/Namespaces.h"

namespace framework {

class LocalizeMe;

/// One translatable text in the current language, and the labels that show it.
class ScriptableText {
public:
    ScriptableText(std::string textName, std::string english);

    /// Without a refresh.
    void SetData(int number, std::string text);
    void LocalizeAsset(std::string text);
    void Refresh();

    void SaveOriginal() { originalTextData = textData; }
    void ResetData() { LocalizeAsset(originalTextData); }

    void RegisterNewListener(LocalizeMe& label);
    void DeleteListener(const LocalizeMe& label);

    std::string name;
    /// As it stands in the language file, where an ampersand is "&amp;".
    std::string textData;
    /// Its line in every language file.
    int numberInXML = 0;
    Channel<> textRefreshed;

private:
    std::string originalTextData;
    std::vector<Handle<LocalizeMe>> listeners;
};

}  // namespace framework
