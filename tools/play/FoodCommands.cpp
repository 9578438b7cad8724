/*
 * Sets and checks how much food the player owns. `stock` changes the counts through FoodData and
 * then saves them, while `stocked` adds up what the preferences hold. Both name the category by
 * its enum name.
 */
#include <fmt/format.h>

#include "Session.h"
#include "engine/core/EnumNames.h"
#include "framework/core/PlayerPrefs.h"
#include "progression/FoodData.h"

namespace play {
namespace {

using progression::FoodCategory;
using progression::FoodData;

FoodCategory ReadCategory(Arguments& arguments) {
    const auto category = engine::ParseEnum<FoodCategory>(arguments.Text());
    if (!category) arguments.Fail("there is no such category of food");
    return *category;
}

void Stock(Session& /*session*/, Arguments& arguments) {
    const FoodCategory category = ReadCategory(arguments);
    for (int item = 0; !arguments.IsEmpty(); ++item) {
        // Add takes a difference: with 3 in store and 5 wanted it adds 2. Counts go to items 0, 1,
        // 2 and so on, and items past the last count keep theirs.
        FoodData::Add(category, item, arguments.Integer() - FoodData::Count(category, item));
    }
    FoodData::SaveFoodStorage();
}

/// Reads the save, so that a change which was only made in memory does not count.
Finding HasSaved(Session& /*session*/, Arguments& arguments) {
    // The keys count from one, so the category with value 0 is read from Food_Base_1.
    const std::string key = fmt::format("Food_Base_{}", static_cast<int>(ReadCategory(arguments)) + 1);
    int total = 0;
    for (const int count : framework::PlayerPrefs::GetPaddedIntArray(key, 0, 1)) total += count;
    return {.holds = total == arguments.Integer(), .found = fmt::format("{} are saved", total)};
}

const CommandRegistration stock("stock CATEGORY COUNT...", When::Playing, Stock);
const CheckRegistration stocked("stocked CATEGORY TOTAL", When::Playing, HasSaved);

}  // namespace
}  // namespace play
