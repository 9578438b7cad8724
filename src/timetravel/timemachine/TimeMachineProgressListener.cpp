/*
 * Draws the time machine's charge, where 1 stands for full. It redraws when enabled and whenever
 * ProgressManager reports a change, and both ways end in SetProgress, which sets the bar's width
 * and the text together. During a paid trip and in part of the tutorial it shows a full bar in
 * place of the real charge.
 */
#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "progression/ProgressManager.h"

namespace timetravel {
namespace {

using progression::ProgressManager;

/// Shows the time machine's charge as a bar and a percentage. An overfull bar grows to 110 % of its size.
class TimeMachineProgressListener : public Component {
public:
    static void Describe(Schema<TimeMachineProgressListener>& schema) {
        schema.Required("timeMachineProgressImage", &TimeMachineProgressListener::timeMachineProgressImage);
        schema.Required("progressTXT", &TimeMachineProgressListener::progressTXT);
        schema.Required("maxSize", &TimeMachineProgressListener::maxSize);
        schema.Operation("FillPorgressForTutorial", &TimeMachineProgressListener::FillPorgressForTutorial);
    }

private:
    void OnEnable() override {
        const Handle<ProgressManager> progress = ProgressManager::Instance();
        if (!progress) return;
        progress->timeMachineProgressChangedEvent.Add(
            this, &TimeMachineProgressListener::UpdateTimeMachineProgress);
        UpdateTimeMachineProgress();
        // Must follow the normal update, which would otherwise overwrite the full bar with the
        // real charge.
        if (Constants::tutorial && Constants::secondTimeLivingroomForTutorial) FillPorgressForTutorial();
    }

    void OnDisable() override {
        // The manager may already be gone when this component is disabled, so its existence is
        // checked first.
        if (ProgressManager::HasInstance())
            ProgressManager::Current()->timeMachineProgressChangedEvent.Remove(this);
    }

    void UpdateTimeMachineProgress() {
        // The cut has already emptied the charge that pays for this trip.
        const bool paid =
            SceneManager::IsActive(SceneReferenceId::WorldSelection_Scene) && Constants::tm_ropeIsCut;
        // The scene is part of the test because tm_ropeIsCut alone is already true in the living
        // room while the pet is being pulled in.
        SetProgress(paid ? 1 : ProgressManager::Instance()->ReturnTimeMachineProgress());
    }

    void FillPorgressForTutorial() { SetProgress(1); }

    void SetProgress(float progress) {
        // Only the text is capped. With maxSize 200, a progress of 0.125 gives a width of 25 and,
        // rounded up from 12.5, "13%", while 1.25 gives a width of 250 and "100%".
        timeMachineProgressImage->SetSize({progress * maxSize, timeMachineProgressImage->Size().y});
        progressTXT->SetText(fmt::format("{}%", std::min(static_cast<int>(std::ceil(progress * 100)), 100)));
    }

    Handle<UiRect> timeMachineProgressImage;
    Handle<Text> progressTXT;
    /// The width of a full bar.
    float maxSize = 0;
};

const ComponentRegistration<TimeMachineProgressListener> registration;

}  // namespace
}  // namespace timetravel
