#pragma once

#include <array>
#include <string>
#include <vector>

#include "customization/decor/DecorUIChannels.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace customization {

/// The screen that is shown while a room is decorated: two arrows and an action button, and, when rooms are
/// decorated part by part, a button for each part.
class DecorUI : public Component, public DecorUIChannels {
public:
    /// One face of the action button.
    struct DecorButtons {
        static void Describe(Schema<DecorButtons>& schema);

        std::string buttonName;
        EditableAssetState buttonType = EditableAssetState::Active;
        Handle<Object> buttonObj;
        Handle<Text> priceTXT;
    };

    static void Describe(Schema<DecorUI>& schema);

private:
    using Objects = std::vector<Handle<Object>>;

    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void ShowRoomHolder() const;
    void CloseDecorScreen();
    Sequence Open();
    Sequence Close();

    void SetMainDecorButtonState(EditableAssetState state, int price) const;
    void SetMainButtonHolderState(bool shown, Handle<Object> button);
    void SetMainButtonHolderForCollection(bool shown);
    void AnimateMainButtonHolder(bool shown);
    void HidePartButtons() const;

    /// In the order of RoomReferenceID.
    std::array<const Objects*, 4> PartButtonsByRoom() const;
    const Objects& PartButtonsOfDecorRoom() const;

    Handle<Object> livingroomDecorHolder;
    Handle<Object> kitchenDecorHolder;
    Handle<Object> bathroomDecorHolder;
    Handle<Object> bedroomDecorHolder;
    Objects livingroomDecorButtons;
    Objects kitchenDecorButtons;
    Objects bathroomDecorButtons;
    Objects bedroomDecorButtons;
    std::vector<DecorButtons> decorButtons;
    Handle<Animator> mainButtonHolder;

    bool closing = false;
};

}  // namespace customization
