#include <gtest/gtest.h>

#include <vector>

#include "platform/SimulatedDevice.h"
#include "progression/CurrencyPrize.h"
#include "progression/FoodPrizes.h"
#include "support/WorldTest.h"

namespace progression {
namespace {

class Ceremony : public WorldTest {
protected:
    /// The pose of every object below the root, in order.
    static std::vector<Vec3> PosesBelow(const Object& root) {
        std::vector<Vec3> poses;
        for (const Handle<Object>& child : root.Children()) {
            poses.push_back(child->LocalPosition());
            poses.push_back(child->LocalEulerAngles());
            poses.push_back(child->LocalScale());
            for (const Vec3& below : PosesBelow(*child)) poses.push_back(below);
        }
        return poses;
    }

    platform::SimulatedDevice device;
};

// Hovering and rocking go on for ever, and tweens move hidden objects too.
TEST_F(Ceremony, APrizeThatIsHiddenHalfwayLeavesNothingMoving) {
    Object& foods = Build("from: progression/dialogs/FoodPrizes");
    Object& coins = Build("from: progression/dialogs/Ceremony/Prize");
    FoodPrizes& foodPrizes = *foods.Get<FoodPrizes>();
    CurrencyPrize& coinPrize = *coins.Get<CurrencyPrize>();
    foodPrizes.GetFoodReward();
    foodPrizes.Start(foodPrizes.AnimateFoodReward());
    coinPrize.Start(coinPrize.ScaleUpBallanceObjects(30));
    RunFor(2.5f);

    for (Object* prize : {&foods, &coins}) {
        prize->SetActive(false);
        const std::vector<Vec3> hidden = PosesBelow(*prize);
        RunFor(2);
        EXPECT_EQ(PosesBelow(*prize), hidden) << prize->name;
    }
}

}  // namespace
}  // namespace progression
