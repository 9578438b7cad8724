/*
 * Follows a container's name to the food it stands for and on to the changes in the pet's needs,
 * using records filled in at one position only.
 */
#include "house/kitchen/FoodRules.h"

#include <gtest/gtest.h>

namespace house {
namespace {

using Need = progression::RoomProgressId;
using Changes = std::vector<NeedChange>;

Changes EffectOfContainer(std::string_view name) {
    FoodRecords records;
    // Three entries give the valid indexes 0 to 2, and the number in a container's name is used as
    // the index. The final argument, 7, is the gain to fall back on.
    records.ordinary_desserts.resize(3);
    records.fancy_desserts.resize(3);
    records.ordinary_desserts[2].energy_gain = 26;
    records.fancy_desserts[2].energy_gain = 45;
    return EffectOf(FoodOfContainer(name).value(), records, 7);
}

TEST(FoodRulesTest, AContainersNameDecidesWhatItsFoodDoes) {
    EXPECT_EQ(EffectOfContainer("FoodDeserts_2"), (Changes{{Need::Kitchen, 26}, {Need::Bathroom, -3}}));
    EXPECT_EQ(EffectOfContainer("FoodFancyDeserts_2"), (Changes{{Need::Kitchen, 45}, {Need::Bathroom, -3}}));
    EXPECT_EQ(EffectOfContainer("FoodCocktail_3"), (Changes{{Need::Kitchen, 100}, {Need::Bathroom, -3}}));
    // This potion has no bathroom cost, unlike the desserts and the cocktail.
    EXPECT_EQ(EffectOfContainer("FoodPotions_1"), (Changes{{Need::Bedroom, 100}}));
    EXPECT_EQ(EffectOfContainer("FoodPotions_2").size(), 4U);
}

TEST(FoodRulesTest, AFoodThatAShortRecordLeavesOutKeepsItsOwnGain) {
    // Index 3 lies just past the three entries, and the snacks have none.
    EXPECT_EQ(EffectOfContainer("FoodDeserts_3"), (Changes{{Need::Kitchen, 7}, {Need::Bathroom, -3}}));
    EXPECT_EQ(EffectOfContainer("FoodSnacks_0"), (Changes{{Need::Kitchen, 7}, {Need::Bathroom, -3}}));
}

TEST(FoodRulesTest, OtherNamesAreNoFood) {
    for (const char* name : {"FoodHolder", "FoodFruit", "FoodFruit_", "Fridge"}) {
        EXPECT_FALSE(FoodOfContainer(name)) << name;
    }
}

}  // namespace
}  // namespace house
