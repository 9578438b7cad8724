#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/localization/LocalizeMe.h"
#include "framework/ui/PanelCarousel.h"
#include "timetravel/selection/WorldSelectionUIChannels.h"

namespace timetravel {
namespace {

/// The screen over the worlds' carousel: the centred world's name and dot, the arrows and the play button.
/// An arrow shows only where there is a world to go to.
class WorldSelectionUI : public Component, public WorldSelectionUIChannels {
public:
    static void Describe(Schema<WorldSelectionUI>& schema) {
        schema.Required("worldNameTXT", &WorldSelectionUI::worldNameTXT);
        schema.Field("hiddneButton", &WorldSelectionUI::hiddneButton);
        schema.Required("activeButton", &WorldSelectionUI::activeButton);
        schema.Required("inActiveButton", &WorldSelectionUI::inActiveButton);
        schema.Required("pointerHand", &WorldSelectionUI::pointerHand);
        schema.Field("disableInTutorial", &WorldSelectionUI::disableInTutorial);
        schema.Required("paginationData", &WorldSelectionUI::paginationData);
        schema.Required("previousArrow", &WorldSelectionUI::previousArrow);
        schema.Required("nextArrow", &WorldSelectionUI::nextArrow);
    }

private:
    static constexpr int playPointerId = 15;
    static constexpr std::array arrowSounds{SoundList::Change_Age_1, SoundList::Change_Age_2,
                                            SoundList::Change_Age_3};

    void OnEnable() override {
        setHiddneButtonEvent.Add(this, &WorldSelectionUI::SetHiddneButtonState);
        setCurrentWorldDataEvent.Add(this, &WorldSelectionUI::SetWorldName);
        movePanelLeftEvent.Add(this, &WorldSelectionUI::MovePanelLeft);
        movePanelRightEvent.Add(this, &WorldSelectionUI::MovePanelRight);
        setCentredWorldUnlockedEvent.Add(this, &WorldSelectionUI::ShowPlayButton);

        ShowPlayButton(true);
        if (Constants::tutorial) SetScreenForTutorial();
        // Until the carousel has its first frame and tells which panel it starts on.
        if (!PlayerPrefs::HasKey("WorldDataSaved")) SetWorldName("Egypt", 0);
    }

    void OnDisable() override {
        setHiddneButtonEvent.Clear();
        setCurrentWorldDataEvent.Clear();
        movePanelLeftEvent.Clear();
        movePanelRightEvent.Clear();
        setCentredWorldUnlockedEvent.Clear();
    }

    /// Without the candy the greyed button asks for it. With it, a locked world has no button at all, so
    /// that nothing offers to play where a tap could not.
    void ShowPlayButton(bool worldUnlocked) {
        const bool canPlay = Constants::tm_ropeIsCut || Constants::tutorial;
        activeButton->SetActive(canPlay && (worldUnlocked || Constants::tutorial));
        inActiveButton->SetActive(!canPlay);
    }

    void SetScreenForTutorial() {
        for (const Handle<Object>& object : disableInTutorial) object->SetActive(false);
        pointerHand->Owner().SetActive(true);
        pointerHand->SetInt("PointerID", playPointerId);
    }

    void SetWorldName(const std::string& worldName, int panel) {
        worldNameTXT->Bind(worldName);
        SetActivePagination(panel);
        SetArrowsFor(panel);
    }

    void SetActivePagination(int panel) {
        for (int dot = 0; dot < std::ssize(paginationData); ++dot)
            paginationData[dot]->SetActive(dot == panel);
    }

    void SetArrowsFor(int panel) {
        if (Constants::tutorial) return;
        previousArrow->SetActive(panel > 0);
        nextArrow->SetActive(panel < std::ssize(paginationData) - 1);
    }

    void MovePanelLeft() {
        PanelCarousel::moveWorldPanelLeftEvent.Raise();
        PlayArrowSound();
    }

    void MovePanelRight() {
        PanelCarousel::moveWorldPanelRightEvent.Raise();
        PlayArrowSound();
    }

    void PlayArrowSound() {
        PlaySound(arrowSounds.at(counter));
        counter = (counter + 1) % arrowSounds.size();
    }

    void SetHiddneButtonState(bool shown) {
        if (hiddneButton) hiddneButton->SetActive(shown);
        setCurrentWorldDataEvent.Clear();
    }

    Handle<LocalizeMe> worldNameTXT;
    Handle<Object> hiddneButton;
    /// The play button, and its greyed look.
    Handle<Object> activeButton;
    Handle<Object> inActiveButton;
    Handle<Animator> pointerHand;
    std::vector<Handle<Object>> disableInTutorial;
    /// The lit dot of each panel.
    std::vector<Handle<Object>> paginationData;
    Handle<Object> previousArrow;
    Handle<Object> nextArrow;

    size_t counter = 0;
};

const ComponentRegistration<WorldSelectionUI> registration;

}  // namespace
}  // namespace timetravel
