#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "framework/input/RaycastFunctions.h"
#include "progression/Trophies.h"

namespace timetravel {

/// On the tappable door of one section.
struct TrophyDoor : Component {
    static void Describe(Schema<TrophyDoor>& schema);

    progression::TrophySectionsList trophySections{};
    Handle<Object> doorWebObj;
    /// No other door may wear these.
    Asset<Material> doorMaterial;
    Asset<Material> ornamentsMaterial;
};

/// The trophy room's hall of five doors. A door is dusty and shut until its section's first piece is won, and
/// then leads to that section's shelf.
class TrophyRoomController : public Component {
public:
    /// The section whose door was opened last.
    static inline progression::TrophySectionsList seletedTrophyShelf =
        progression::TrophySectionsList::StoneAge;

    static void Describe(Schema<TrophyRoomController>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { RaycastFunctions::UnregisterRaycasting(this); }

    void SetDoorStates();
    static void ClickedOn3DObject(const RaycastData& tap);

    Handle<Camera> mainCameraRef;
    /// Holds a TrophyDoor for each section.
    Handle<Object> trophyDoors;
    Asset<Sprite> doorDirtyTexture;
    Asset<Sprite> doorNewTexture;
    Asset<Sprite> ornamentsDirtyTexture;
    Asset<Sprite> ornamentsNewTexture;
};

}  // namespace timetravel
