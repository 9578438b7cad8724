/*
 * Fills in one entry of the level list through setters that write straight to the objects bound in
 * Describe, keeping no copy of the values.
 */
#include "minigames/swingfall/SwingfallLevelSelectionButton.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "minigames/swingfall/Stars.h"

namespace minigames {
namespace {

const ComponentRegistration<SwingfallLevelSelectionButton> registration;

}  // namespace

void SwingfallLevelSelectionButton::Describe(Schema<SwingfallLevelSelectionButton>& schema) {
    schema.Required("levelNumberTXT", &SwingfallLevelSelectionButton::levelNumberTXT);
    schema.Required("starsHolder", &SwingfallLevelSelectionButton::starsHolder);
    schema.Required("levelCompleted", &SwingfallLevelSelectionButton::levelCompleted);
}

void SwingfallLevelSelectionButton::SetLevelNumber(int number) {
    levelNumberTXT->SetText(std::to_string(number));
}

void SwingfallLevelSelectionButton::SetCollectedStars(int count) {
    // The row's own children set the upper limit. With three star objects, 0 to 3 are accepted,
    // while -1 or 4 is logged as an error and lights none.
    const bool isValid = count >= 0 && count <= starsHolder->ChildCount();
    if (!isValid) Log::Error("Invalid number of stars collected!");
    LightStars(*starsHolder, isValid ? count : 0);
}

}  // namespace minigames
