#pragma once

#include <string>
#include <vector>

#include "engine/assets/Data.h"
#include "engine/scene/Component.h"
#include "house/rooms/DressUpUIHelperChannels.h"

namespace engine {
class Text;
}

namespace house {

/// The base of the wardrobe's and the mirror's screen: the buy-or-select button, with one face for each state
/// of the previewed item, and the category tabs. A subclass binds the handlers that it needs.
class DressUpUIHelper : public Component, public DressUpUIHelperChannels {
public:
    /// One face of the action button.
    struct DressUpButton {
        static void Describe(Schema<DressUpButton>& schema);

        ButtonType buttonType = ButtonType::Selected;
        Handle<Object> buttonObj;
        /// The price label, if the face has one.
        Handle<Text> buttonTXT;
    };

    /// The two looks of one category tab.
    struct WardrobeUIButtons {
        static void Describe(Schema<WardrobeUIButtons>& schema);

        CategoryType categoryType = CategoryType::Null;
        Handle<Object> activeButton;
        Handle<Object> inactiveButton;
    };

    static void Describe(Schema<DressUpUIHelper>& schema);

    /// How the spend log names an item, such as "Head_03".
    static std::string ItemIdForLog(CategoryType category, int index);

    /// Chooses the previewed item, buys it, or offers to unlock it.
    void ClickedOnButton();
    void SetActiveButton(ButtonType type);
    void SetActiveWardrobeUIButton(CategoryType category);

private:
    void Buy(CurrencyType currency);
    void WearPreviewedItem();

    Data<std::vector<DressUpButton>> dressUpButtons;
    std::vector<WardrobeUIButtons> wardrobeUIButtons;
};

}  // namespace house
