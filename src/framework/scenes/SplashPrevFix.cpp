/*
 * Puts a loader's text and bar back to zero each time the component is enabled, so that a reused
 * loader does not show its previous progress.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Empties a loader's progress bar whenever it is shown.
class SplashPrevFix : public Component {
public:
    static void Describe(Schema<SplashPrevFix>& schema) {
        schema.Required("loadingTXT", &SplashPrevFix::loadingTXT);
        schema.Required("loadingRect", &SplashPrevFix::loadingRect);
    }

private:
    void OnEnable() override {
        loadingTXT->SetText("0%");
        // Only the width goes to zero; the height is read back and kept.
        loadingRect->SetSize({0, loadingRect->Size().y});
    }

    Handle<Text> loadingTXT;
    Handle<UiRect> loadingRect;
};

namespace {

const ComponentRegistration<SplashPrevFix> registration;

}  // namespace
}  // namespace framework
