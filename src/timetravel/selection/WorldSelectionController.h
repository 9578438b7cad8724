#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "timetravel/selection/WorldSelectionChannels.h"

namespace engine {
class Text;
}

namespace framework {
class PanelCarousel;
}

namespace timetravel {

/// The choice of a world. It unlocks worlds by the player's level, one each time it is shown, and opens the
/// centred one if the candy was cut and the pet is not too tired.
class WorldSelectionController : public Component, public WorldSelectionChannels {
public:
    struct SelectableWorld {
        static void Describe(Schema<SelectableWorld>& schema);

        /// The name of a text.
        std::string worldName;
        SceneReferenceId worldReferenceId{};
        Handle<Object> lockedUntilLevelObj;
        Handle<Text> unlockAtLevelTXT;
        int unlockAtLevel = 0;
        bool unlocked = false;
    };

    static void Describe(Schema<WorldSelectionController>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetWorldsStatus();
    void LoadUnlockedWorlds();
    void SaveUnlockedWorlds() const;
    void UnlockWorld();
    void WorldIsBought();
    void UnlockAllWolrds();
    Sequence RemoveLockerFromWorld(Handle<Object> locker);
    bool IsWorldUnlocked(int index) const { return selectableWorlds.at(index).unlocked; }

    void UpdateWorldSelectionUI(int index);
    void OpenSelectedWorld();

    Handle<PanelCarousel> panelCarousel;
    /// One for each panel, in their order.
    std::vector<SelectableWorld> selectableWorlds;

    /// A locker is about to open.
    bool blockClick = false;
    int currentWorldIndex = 0;
};

}  // namespace timetravel
