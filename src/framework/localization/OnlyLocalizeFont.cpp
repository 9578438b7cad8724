#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageFont.h"

namespace framework {

/// Gives the Text beside it the font of the current language whenever it is enabled, for a label whose text
/// code sets. It does not follow a change of language while enabled.
class OnlyLocalizeFont : public Component {
public:
    static void Describe(Schema<OnlyLocalizeFont>&) {}

private:
    void OnEnable() override {
        const Handle<Text> label = Owner().Get<Text>();
        if (!didSetNameOfFont) {
            nameOfOriginalFont = label ? NameOfFont(*label) : "";
            didSetNameOfFont = true;
        }
        if (label) SetupFontRich(*label, nameOfOriginalFont);
    }

    /// As in LocalizeMe.
    std::string nameOfOriginalFont;
    bool didSetNameOfFont = false;
};

namespace {

const ComponentRegistration<OnlyLocalizeFont> registration;

}  // namespace
}  // namespace framework
