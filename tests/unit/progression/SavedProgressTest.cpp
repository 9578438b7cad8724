#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedMoment.h"
#include "platform/SimulatedDevice.h"
#include "progression/Amounts.h"
#include "progression/FoodData.h"
#include "progression/TrophyManager.h"
#include "support/WorldTest.h"

namespace progression {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class SavedProgress : public WorldTest {
protected:
    TrophyManager& LoadTrophies() {
        return *Build("TrophyManager: progression/Trophies").Get<TrophyManager>();
    }

    platform::SimulatedDevice device;
};

TEST_F(SavedProgress, TheExitTimeKeepsItsFormatAndNeverCountsBackwards) {
    const platform::Device::TimePoint newYear = std::chrono::sys_days(2026y / 1 / 1);
    const std::string saved = "-8584343812854775808";
    EXPECT_EQ(EncodeMoment(newYear), saved);
    EXPECT_EQ(SecondsSince(saved, newYear + 150900ms), 150);
    EXPECT_EQ(SecondsSince(saved, newYear - 1h), 0);
    for (const char* damaged : {"", "soon", "12", "-85843437x", "99999999999999999999"}) {
        EXPECT_EQ(SecondsSince(damaged, newYear), 0) << damaged;
    }
}

TEST_F(SavedProgress, AmountsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(SaturatedAmount(std::pow(1.3f, 400.0f)), maxAmount);
    EXPECT_EQ(SaturatedAmount(30.9), 30);
    EXPECT_EQ(SaturatedAmount(-5), 0);
    EXPECT_EQ(SaturatedAmount(std::nan("")), 0);
}

TEST_F(SavedProgress, DamagedFoodCountsSpoilNoOthersAndNoneGoesBelowZero) {
    PlayerPrefs::SetString("Food_Base_1", "not Base64!");
    PlayerPrefs::SetIntArray("Food_Base_2", {3, -7});
    FoodData::LoadFoodStorage();
    FoodData::Add(FoodCategory::Fruits, 5, 1);
    FoodData::Add(FoodCategory::Snacks, 4, -1);
    FoodData::SaveFoodStorage();
    EXPECT_THAT(PlayerPrefs::GetIntArray("Food_Base_1"), ElementsAre(0, 0, 0, 0, 0, 1));
    EXPECT_THAT(PlayerPrefs::GetIntArray("Food_Base_2"), ElementsAre(3, 0, 0, 0, 0, 0));
}

TEST_F(SavedProgress, TrophyPiecesComeInThreesThenWhatIsLeftAndAreSaved) {
    constexpr TrophySectionsList future = TrophySectionsList::Future;
    const auto collected = [] {
        return std::ranges::count(PlayerPrefs::GetBoolArray("CollectedTrophies2"), true);
    };
    PlayerPrefs::SetBoolArray("CollectedTrophies2", {true});
    TrophyManager& trophies = LoadTrophies();
    for (const int expected : {4, 7, 9, 9}) {
        trophies.UnlockThreeRandomTrophyPieces(future);
        EXPECT_EQ(collected(), expected);
    }
    trophies.CompleteItem(future, TrophyRoomItems::Aeromobil);

    TrophyManager& reloaded = LoadTrophies();
    EXPECT_TRUE(reloaded.IsDoorUnlocked(future) && reloaded.AllTrophiesUnlockedForWorld(future));
    EXPECT_TRUE(reloaded.IsCompleted(future, TrophyRoomItems::Aeromobil));
    EXPECT_FALSE(reloaded.IsCollectionCompleted(future));
    EXPECT_FALSE(reloaded.AllTrophiesUnlockedForWorld(TrophySectionsList::StoneAge));
}

}  // namespace
}  // namespace progression
