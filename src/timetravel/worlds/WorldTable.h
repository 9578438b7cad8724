#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/EnumNames.h"
#include "framework/audio/SoundList.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"
#include "progression/Trophies.h"

namespace timetravel {

/// One world, as each of the game's lists knows it.
struct WorldEntry {
    WorldRefId world;
    SceneReferenceId scene;
    progression::TrophySectionsList trophySection;
    SoundList selectionSound;
};

/// In the order of the selection's panels.
inline constexpr auto worldTable = [] {
    using enum SceneReferenceId;
    using Section = progression::TrophySectionsList;
    return std::array<WorldEntry, 5>{{
        {WorldRefId::Egypt, Egypt_Scene, Section::AncientEgypt, SoundList::Time_Machine_Egypt},
        {WorldRefId::Future, Future_Scene, Section::Future, SoundList::Time_Machine_Future},
        {WorldRefId::Stone, Stone_Scene, Section::StoneAge, SoundList::Time_Machine_Future},
        {WorldRefId::Pirate, Pirate_Scene, Section::PirateShip, SoundList::Time_Machine_Pirates},
        {WorldRefId::Greece, Greece_Scene, Section::AncientGreece, SoundList::Time_Machine_Greece},
    }};
}();

/// The entry whose `column` holds `value`, if there is one.
template <class Value>
const WorldEntry* FindWorld(Value WorldEntry::* column, Value value) {
    const auto found = std::ranges::find(worldTable, value, column);
    return found == worldTable.end() ? nullptr : &*found;
}

/// The saved key of a world's task flags.
inline std::string WorldTasksKey(WorldRefId world) {
    return "WorldTask_" + std::string(EnumName(world));
}

}  // namespace timetravel
