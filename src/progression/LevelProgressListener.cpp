/*
 * Keeps a level badge in step with ProgressManager. While enabled it listens to
 * progressValueChangedEvent, and each event makes it read the current progress and level afresh,
 * since the event carries no values.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "progression/ProgressManager.h"

namespace progression {
namespace {

/// The HUD's badge with the level and the progress towards the next.
class LevelProgressListener : public Component {
public:
    static void Describe(Schema<LevelProgressListener>& schema) {
        schema.Required("fillImage", &LevelProgressListener::fillImage);
        schema.Required("levelText", &LevelProgressListener::levelText);
    }

private:
    void OnEnable() override {
        const Handle<ProgressManager> progress = ProgressManager::Instance();
        if (!progress) return;
        progress->progressValueChangedEvent.Add(this, &LevelProgressListener::UpdateLevelProgress);
        // Fills the badge now, because the next event comes only with the next change.
        UpdateLevelProgress();
    }

    void OnDisable() override {
        // The manager may already be gone when this is disabled, for instance at shutdown.
        if (ProgressManager::HasInstance())
            ProgressManager::Current()->progressValueChangedEvent.Remove(this);
    }

    void UpdateLevelProgress() {
        // The progress can reach 1.1, so it is cut to a full bar.
        fillImage->fillAmount = Clamp01(ProgressManager::Current()->ReturnLevelProgress());
        levelText->SetText(std::to_string(Constants::level));
    }

    Handle<Image> fillImage;
    Handle<Text> levelText;
};

const ComponentRegistration<LevelProgressListener> registration;

}  // namespace
}  // namespace progression
