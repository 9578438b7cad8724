/*
 * Drives a progress bar from one of two sources, chosen by the active scene when it is enabled. In
 * the main scene it takes its value from EnergyManager at once and then follows its event,
 * ignoring other rooms. In a world it starts at zero and subscribes once the world's items have
 * loaded. The first way sets the image's fill amount, the second the width of its rectangle.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "progression/EnergyManager.h"
#include "timetravel/worlds/WorldItemsChannels.h"

namespace progression {
namespace {

using timetravel::WorldItemsChannels;

/// One progress bar: in the house a need as a percentage, in a world how many of its tasks are done.
class ProgressUI : public Component {
public:
    static void Describe(Schema<ProgressUI>& schema) {
        schema.Field("roomProgressId", &ProgressUI::roomProgressId);
        schema.Required("fillImage", &ProgressUI::fillImage);
        schema.Required("fillPercentageTXT", &ProgressUI::fillPercentageTXT);
        schema.Field("gradient", &ProgressUI::gradient);
        schema.Field("maxFillWidth", &ProgressUI::maxFillWidth);
    }

private:
    static constexpr int tasksPerWorld = WorldItemsChannels::tasksPerWorld;

    void OnEnable() override {
        if (SceneManager::IsActive(SceneReferenceId::Main_Scene)) {
            const auto show = [this](float value, RoomProgressId room) {
                UpdateProgressForRoom(value, room);
            };
            if (const auto needs = EnergyManager::Instance())
                needs->UpdateEnergyProgress(show, roomProgressId);
            EnergyManager::updateProgressEvent.Add(this, show);
        } else if (Constants::IsWorldScene()) {
            SetWorldProgressOnEnable();
            Start(ListenOnceWorldIsReady());
        }
    }

    void OnDisable() override {
        EnergyManager::updateProgressEvent.Remove(this);
        WorldItemsChannels::updateWorldProgressEvent.Remove(this);
    }

    Sequence ListenOnceWorldIsReady() {
        co_await Until([] { return WorldItemsChannels::worldItemsScriptLoaded; });
        // Used up here, so that the next world has to set it again before a bar subscribes.
        WorldItemsChannels::worldItemsScriptLoaded = false;
        WorldItemsChannels::updateWorldProgressEvent.Add(this, &ProgressUI::UpdateProgressForWorld);
        // Raised after subscribing, so that progress sent in answer reaches this bar.
        WorldItemsChannels::listenersAddedForWorldUIEvent.Raise();
    }

    void UpdateProgressForRoom(float value, RoomProgressId room) {
        if (room != roomProgressId) return;
        // Rounded first so that text and bar agree: 42.6 shows as 43% with a fill of 0.43.
        const int percent = RoundToInt(value);
        fillPercentageTXT->SetText(fmt::format("{}%", percent));
        fillImage->fillAmount = static_cast<float>(percent) * 0.01f;
        if (!gradient.empty()) fillImage->color = GradientAt(fillImage->fillAmount);
    }

    void SetWorldProgressOnEnable() { UpdateProgressForWorld(0); }

    void UpdateProgressForWorld(float count) {
        // If a world had five tasks, each would add 545 / 5 = 109, and two would make the bar 218
        // wide.
        const float width = maxFillWidth / tasksPerWorld * count;
        UiRect& fill = *fillImage->Owner().Get<UiRect>();
        fill.SetSize({width, fill.Size().y});
        fillPercentageTXT->SetText(fmt::format("{}/{}", count, tasksPerWorld));
        Log::Info("PROGRESS - {}", width);
    }

    // Needs at least one colour, which the caller checks. With three colours, 0.75 falls at place
    // 1.5, halfway between the second and the third. At 1 the index above is held to the last
    // colour.
    Color GradientAt(float amount) const {
        const float place = Clamp01(amount) * static_cast<float>(gradient.size() - 1);
        const auto below = static_cast<size_t>(place);
        const size_t above = std::min(below + 1, gradient.size() - 1);
        return Lerp(gradient[below], gradient[above], place - static_cast<float>(below));
    }

    RoomProgressId roomProgressId = RoomProgressId::Livingroom;
    Handle<Image> fillImage;
    Handle<Text> fillPercentageTXT;
    /// Evenly spaced from empty to full.
    std::vector<Color> gradient;
    float maxFillWidth = 545;
};

const ComponentRegistration<ProgressUI> registration;

}  // namespace
}  // namespace progression
