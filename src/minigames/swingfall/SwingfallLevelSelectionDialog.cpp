/*
 * Builds the level list afresh each time the dialog is enabled and destroys the buttons when it is
 * disabled, so numbers, stars and ticks are read from the controller's levels at every opening.
 * Each button carries its level's id; a click hands that id to SwingfallController::SwitchToLevel
 * and closes the dialog. Row colours are worked out from a button's place in the list, not from
 * its level id.
 */
#include <algorithm>
#include <vector>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/Dialog.h"
#include "minigames/swingfall/SwingfallController.h"
#include "minigames/swingfall/SwingfallLevelSelectionButton.h"

namespace minigames {

/// The list of all levels, none of which is locked. The back key closes it.
class SwingfallLevelSelectionDialog : public Dialog {
public:
    SwingfallLevelSelectionDialog() : Dialog(DialogReferenceId::SwingfallLevelSelection) {}

    static void Describe(Schema<SwingfallLevelSelectionDialog>& schema) {
        schema.Required("levelHolder", &SwingfallLevelSelectionDialog::levelHolder);
        schema.Required("levelBtnObj", &SwingfallLevelSelectionDialog::levelBtnObj);
        schema.Field("rowColors", &SwingfallLevelSelectionDialog::rowColors);
        schema.Field("levelsInARow", &SwingfallLevelSelectionDialog::levelsInARow);
        schema.Operation("Close", &SwingfallLevelSelectionDialog::Close);
    }

private:
    void OnEnable() override {
        // Without a controller there are no levels to read, so the list stays empty.
        if (SwingfallController::_instance) AddLevels();
    }

    void OnDisable() override { RemoveLevels(); }

    void OnBackKey() override { Close(); }

    void AddLevels() {
        int index = 0;
        for (const Level& level : SwingfallController::_instance->AllLevels()) {
            Object& object = levelBtnObj->Instantiate(levelHolder);
            object.name = fmt::format("Level_{}", level.levelId);
            // The index moves on only when there are colours, which is enough because nothing else
            // uses it. This check also keeps RowColor from being called with an empty list.
            if (!rowColors.empty()) object.Get<Image>()->color = RowColor(index++);
            SwingfallLevelSelectionButton& button = *object.Get<SwingfallLevelSelectionButton>();
            button.SetLevelNumber(level.levelId);
            button.SetCollectedStars(level.starsCollected);
            button.SetLevelCompleted(level.isCompleted);
            // The id is captured by value, so a later click does not depend on the loop's
            // variables.
            object.Get<Button>()->clickedEvent.Add(this, [this, id = level.levelId] { SelectLevel(id); });
        }
    }

    void RemoveLevels() {
        // The holder may already be gone when the dialog is disabled, and then there is nothing
        // left to clear.
        if (!levelHolder) return;
        for (const Handle<Object>& button : levelHolder->Children()) button->Destroy();
    }

    void SelectLevel(int levelId) {
        SwingfallController::_instance->SwitchToLevel(levelId);
        Close();
    }

    void Close() { CloseAtOnce(); }

    Color RowColor(int index) const {
        // Integer division groups the buttons: with 4 in a row, indexes 0 to 3 give row 0 and
        // index 5 gives row 1. The lower bound of 1 prevents a division by zero.
        const int row = index / std::max(levelsInARow, 1);
        // Colours repeat when rows outnumber them: with two colours, index 8 is in row 2 and takes
        // colour 0. The list must not be empty, or the remainder would divide by zero.
        return rowColors[static_cast<size_t>(row) % rowColors.size()];
    }

    Handle<Object> levelHolder;
    Asset<Template> levelBtnObj;
    /// Taken in turn by the rows of buttons; with none, each button keeps its own colour.
    std::vector<Color> rowColors;
    int levelsInARow = 4;
};

namespace {

const ComponentRegistration<SwingfallLevelSelectionDialog> registration;

}  // namespace
}  // namespace minigames
