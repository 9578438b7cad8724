/*
 * Checks that a trophy prize passes over pieces the player already owns and gives new ones, with
 * the prize called from an animation clip as the scene runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/PlayerPrefs.h"
#include "platform/SimulatedDevice.h"
#include "progression/TrophyManager.h"
#include "support/WorldTest.h"

namespace timetravel {
namespace {

using progression::TrophyManager;
using progression::TrophyRoomItems;
using progression::TrophySectionsList;

class TrophyPrizes : public WorldTest {
protected:
    platform::SimulatedDevice device;
};

TEST_F(TrophyPrizes, APlaceWithNoPieceLeftIsSkipped) {
    TrophyManager& trophies = *Build("TrophyManager: progression/Trophies").Get<TrophyManager>();
    for (const TrophyRoomItems item :
         {TrophyRoomItems::Mammoth, TrophyRoomItems::CavePaintings, TrophyRoomItems::PrehistoricSculpture}) {
        trophies.CollectItem(TrophySectionsList::StoneAge, item);
    }
    Build(R"(
from: timetravel/trophyroom/Sections
with: {row: timetravel/trophyroom/PrizeRow}
TrophyPrizes:
Animator: {clip: {keys: {0.1: {call: TrophyPrizes.GetTrophyPieces(StoneAge)}}}}
)");
    // The clip makes its call at 0.1 seconds, so 0.2 seconds are enough for it to happen.
    RunFor(0.2f);

    // Three pieces were collected beforehand and the prize adds two. Had it picked a piece already
    // owned, the count would stay below five.
    EXPECT_EQ(std::ranges::count(PlayerPrefs::GetBoolArray("CollectedTrophies4"), true), 3 + 2);
    EXPECT_TRUE(trophies.IsDoorUnlocked(TrophySectionsList::StoneAge));
}

}  // namespace
}  // namespace timetravel
