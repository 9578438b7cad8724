#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Node;
}

namespace framework {

class ScriptableText;

enum class CaseChange { NO_CHANGE, TO_UPPERCASE, TO_LOWERCASE, CAPITAL_FIRST_WORD, CAPITAL_EVERY_WORD };

/// Shows a translatable text in the Text beside it, and follows every change of language: it gives the Text
/// the font of the language too. The Text gets the text in reading order, and joins letters and orders
/// right-to-left lines itself.
class LocalizeMe : public Component {
public:
    /// Every `code` in the text, such as "{0}", gives way to `replaceText`.
    struct ReplaceText {
        static void Describe(Schema<ReplaceText>& schema);

        std::string code;
        std::string replaceText;
    };

    static void Describe(Schema<LocalizeMe>& schema);
    static std::string CapitalFirstWord(std::string_view text);
    static std::string CapitalEveryWord(std::string_view text);

    /// Goes over to the text of that name. An unknown name is logged.
    void Bind(std::string_view textName);
    void SetReplaceText(int index, std::string newText);
    void SetReplaceText(int index, int newValue);
    void RefreshMe();
    /// Give the label the font of the current language: one on a canvas, and one in the world.
    void SetupFontRichUI();
    void SetupFontRich3D();

    // Aids for making content.
    std::string GetCurrentText() const;
    void SetCurrentText(std::string_view text);
    /// Copies what the label shows into its text.
    void UpdateSO();
    bool AreTextsTheSame() const;
    /// Binds the label to the text that reads as it does.
    void Localize();

    Channel<> didFinishLocalizationEvent;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ReadTextContainer(const Node& name);
    void SetTextContainer(ScriptableText* text);
    std::string ReplaceConstChars(std::string text) const;
    std::string ChangeCase(std::string text) const;

    /// The container's, which outlives every label.
    ScriptableText* textContainer = nullptr;
    std::vector<ReplaceText> replaceTexts;
    CaseChange changeCaseType = CaseChange::NO_CHANGE;
    /// The label's font when this was first enabled. Fonts are chosen by it, never by one that an earlier
    /// language gave.
    std::string nameOfOriginalFont;
    bool didSetNameOfFont = false;
};

}  // namespace framework
