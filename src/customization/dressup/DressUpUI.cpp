/*
 * While the wardrobe is open, this turns channel messages into texts and button states, and turns
 * tab clicks into requests on the bedroom channel. OnEnable adds the handlers before it announces
 * the opening category, and OnDisable removes them before it asks for the chosen look. The level
 * of the item on show also goes into Constants, where ReachLevelOrUnlockNowDialog reads it.
 */
#include "customization/dressup/DressUpChannels.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/rooms/DressUpUIHelper.h"

namespace customization {

/// The screen at the open wardrobe: the previewed item's name, the category tabs, the arrows and the action
/// button. Closing it puts the chosen look back on the pet.
class DressUpUI : public house::DressUpUIHelper {
public:
    static void Describe(Schema<DressUpUI>& schema) {
        schema.Inherit<DressUpUIHelper>();
        schema.Required("itemNameTXT", &DressUpUI::itemNameTXT);
        schema.Required("unlockAtTXT", &DressUpUI::unlockAtTXT);
        schema.Operation("TabClicked", &DressUpUI::TabClicked);
    }

private:
    static constexpr CategoryType firstCategory = CategoryType::Wigs;

    void OnEnable() override {
        setActiveButtonEvent.Add(this, &DressUpUI::SetActiveButton);
        buttonSelectedEvent.Add(this, &DressUpUI::ClickedOnButton);
        setActiveWardrobeUIEvent.Add(this, &DressUpUI::SetActiveWardrobeUIButton);
        DressUpChannels::showDressUpItemNameEvent.Add(this, &DressUpUI::UpdateItemName);

        // The handlers are in place by now, so a name sent in answer to the raise below reaches
        // the texts.
        house::BedroomChannels::staticCategoryType = firstCategory;
        DressUpChannels::setPrevAndNextIndexEvent.Raise(firstCategory);
        SetActiveWardrobeUIButton(firstCategory);
    }

    void OnDisable() override {
        setActiveButtonEvent.Remove(this);
        buttonSelectedEvent.Remove(this);
        setActiveWardrobeUIEvent.Remove(this);
        DressUpChannels::showDressUpItemNameEvent.Remove(this);
        DressUpChannels::getActiveDataEvent.Raise();
    }

    void UpdateItemName(const std::string& itemName, int unlockAtLevel) {
        itemNameTXT->SetText(itemName);
        unlockAtTXT->SetText(std::to_string(unlockAtLevel));
        // ReachLevelOrUnlockNowDialog works out its price from this value, so it has to change
        // together with the name on show.
        Constants::unlockAtLevel = unlockAtLevel;
    }

    void TabClicked(CategoryType category) {
        house::BedroomChannels::activateClothesButtonEvent.Raise(category);
    }

    Handle<Text> itemNameTXT;
    Handle<Text> unlockAtTXT;
};

namespace {

const ComponentRegistration<DressUpUI> registration;

}  // namespace
}  // namespace customization
