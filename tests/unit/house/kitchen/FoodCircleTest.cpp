/*
 * Writes foods as letters and the visible plates as a short string, so that turns and removals of
 * a food circle can be checked at a glance.
 */
#include "house/kitchen/FoodCircle.h"

#include <gtest/gtest.h>

namespace house {
namespace {

using progression::FoodCategory;
using progression::FoodItem;

// The letter becomes the food number, A being 0 and D being 3, and ViewAfter turns it back.
FoodItem Lettered(char letter) {
    return {FoodCategory::Fruits, letter - 'A', 1};
}

/// `steps` are `<` and `>` for turns, and a letter for a food that runs out.
std::string ViewAfter(std::string_view letters, std::string_view steps) {
    std::vector<FoodItem> foods;
    for (const char letter : letters) foods.push_back(Lettered(letter));
    FoodCircle circle(foods);

    for (const char step : steps) {
        if (step == '<' || step == '>') {
            circle.Turn(step == '<' ? MovePlateDirection::Left : MovePlateDirection::Right);
        } else {
            // A newly made, equal item is passed, so the circle has to find the food by value.
            circle.RemoveFoodFromList(Lettered(step));
        }
    }

    std::string view;
    for (int position = 0; position < FoodCircle::positions; ++position) {
        const std::optional<FoodItem> food = circle.At(position);
        view += food ? static_cast<char>('A' + food->foodNumber) : '-';
    }
    return view;
}

TEST(FoodCircleTest, TurnsRoundTheRingOnlyWithThreeFoods) {
    EXPECT_EQ(ViewAfter("ABCDE", "<"), "BCD");
    EXPECT_EQ(ViewAfter("ABCDE", ">"), "EAB");
    // Three turns left bring D to the front, one right C, one left D again; the view then wraps
    // round to A and B.
    EXPECT_EQ(ViewAfter("ABCD", "<<<><"), "DAB");
    EXPECT_EQ(ViewAfter("AB", "<"), "AB-");
    EXPECT_EQ(ViewAfter("", ">"), "---");
}

TEST(FoodCircleTest, StartsAgainAtTheFirstFoodWhenOneRunsOut) {
    EXPECT_EQ(ViewAfter("ABCDE", "B"), "ADC");
    EXPECT_EQ(ViewAfter("ABCDE", "<<E"), "ABC");
    // The turn shows BCD; when C runs out, B and D keep their places and A fills the gap.
    EXPECT_EQ(ViewAfter("ABCD", "<C"), "BAD");
    EXPECT_EQ(ViewAfter("ABC", "B"), "AC-");
    EXPECT_EQ(ViewAfter("ABC", "<A"), "BC-");
    EXPECT_EQ(ViewAfter("AB", "BA"), "---");
}

}  // namespace
}  // namespace house
