/*
 * Holds the rules of the wardrobe's data: which item of a category is worn, chosen or next in the
 * carousel, and how the flags and prices get in and out. The content supplies the starting flags,
 * the first load writes them to PlayerPrefs, and later loads lay the saved ones over the content.
 * Remote prices are a separate layer, applied on request and not saved here. Flags and prices are
 * both matched by position, so the order of categories and items is part of the save format.
 */
#include "customization/dressup/DressUpCatalogue.h"

#include <algorithm>

#include "engine/model/MeshData.h"
#include "engine/render/Sprite.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedFlags.h"
#include "services/config/RemoteConfigController.h"

namespace customization {
namespace {

using Records = std::vector<services::RemoteConfigBridge::DressUpVariables>;

// One key answers for all three families. Its text is part of the save: with another spelling an
// existing player would count as new, and the content's flags would overwrite what is owned.
constexpr std::string_view seededKey = "DressUpFirsTime";

// The seen flags of the third category are under "SeenDressUpItems2". Moving a category in the
// list would hand it another one's flags.
std::string KeyOf(SaveString family, size_t categoryPosition) {
    return fmt::format("{}{}", EnumName(family), categoryPosition);
}

// The array follows the order of SaveString: SeenDressUpItems is 1 and picks `isSeen`. A new
// family needs its flag at the same place, or `at` throws.
bool DressUpItemState::* FlagOf(SaveString family) {
    constexpr std::array flags{&DressUpItemState::isBought, &DressUpItemState::isSeen,
                               &DressUpItemState::isCurrent};
    return flags.at(static_cast<size_t>(family));
}

// The lowest index wins if several items match; no match is kept apart from index 0, so that each
// caller can choose its own fallback.
std::optional<int> FirstWith(const std::vector<DressUpItem>& items, bool DressUpItemState::* flag,
                             bool value) {
    const auto found = std::ranges::find(items, value, flag);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

// Record n belongs to item n. With 5 records and 8 items, items 5 to 7 keep the content's values;
// surplus records are ignored.
void ApplyRecords(const Records& records, std::vector<DressUpItem>& items) {
    for (size_t index = 0; index < std::min(records.size(), items.size()); ++index) {
        items[index].unlockAtLevel = records[index].level_unlocked;
        items[index].price = records[index].item_price;
        // A record can only turn an item into a video item. Without `rewarded` the content's
        // currency stays.
        if (records[index].rewarded) items[index].currencyType = CurrencyType::Video;
    }
}

}  // namespace

void Garment::Describe(Schema<Garment>& schema) {
    schema.Field("dressUpItemRef", &Garment::dressUpItemRef);
    schema.Field("skingTexturePath", &Garment::skingTexturePath);
    schema.Field("disableTail", &Garment::disableTail);
}

// `isActive` is left out because it describes the pet at this moment and is worked out while the
// game runs.
void DressUpItem::Describe(Schema<DressUpItem>& schema) {
    schema.Required("itemName", &DressUpItem::itemName);
    schema.Inherit<Garment>();
    schema.Field("skipItem", &DressUpItem::skipItem);
    schema.Field("isBought", &DressUpItem::isBought);
    schema.Field("isSeen", &DressUpItem::isSeen);
    schema.Field("isCurrent", &DressUpItem::isCurrent);
    schema.Field("unlockAtLevel", &DressUpItem::unlockAtLevel);
    schema.Field("currencyType", &DressUpItem::currencyType);
    schema.Field("price", &DressUpItem::price);
}

void DressUpCatalogue::DressUpCategory::Describe(Schema<DressUpCategory>& schema) {
    schema.Required("categoryType", &DressUpCategory::categoryType);
    schema.Required("dressUpItems", &DressUpCategory::dressUpItems);
}

int DressUpCatalogue::DressUpCategory::CurrentElementIndex() const {
    return FirstWith(dressUpItems, &DressUpItemState::isCurrent, true).value_or(0);
}

int DressUpCatalogue::DressUpCategory::ActiveElementIndex() const {
    return FirstWith(dressUpItems, &DressUpItemState::isActive, true).value_or(0);
}

// With bought flags yes, yes, no, yes it gives 2. Once everything is owned it gives the current
// item.
int DressUpCatalogue::DressUpCategory::StartIndex() const {
    return FirstWith(dressUpItems, &DressUpItemState::isBought, false).value_or(CurrentElementIndex());
}

// Adding Count() keeps the remainder from going negative: from 0 with step -1 among 5 items, (0 -
// 1 + 5) % 5 is 4. The number of tries is bounded, so if every item is skipped the search ends
// where it began. An empty category returns `index` untouched.
int DressUpCatalogue::DressUpCategory::Neighbor(int index, int step) const {
    for (int tried = 0; tried < Count(); ++tried) {
        index = (index + step + Count()) % Count();
        if (!dressUpItems[index].skipItem) break;
    }
    return index;
}

// An index outside the list, such as noItem, matches nothing and so clears the flag everywhere.
void DressUpCatalogue::DressUpCategory::MarkOnly(bool DressUpItemState::* flag, int index) {
    for (int other = 0; other < Count(); ++other) dressUpItems[other].*flag = other == index;
}

void DressUpCatalogue::Describe(Schema<DressUpCatalogue>& schema) {
    schema.Required("categories", &DressUpCatalogue::categories);
    schema.Field("pijamas", &DressUpCatalogue::pijamas);
    schema.Field("bathrobe", &DressUpCatalogue::bathrobe);
}

DressUpCatalogue::DressUpCategory& DressUpCatalogue::Category(CategoryType type) {
    const auto found = std::ranges::find(categories, type, &DressUpCategory::categoryType);
    return found != categories.end() ? *found : categories.at(0);
}

void DressUpCatalogue::LoadItemsState(SaveString family) {
    // All three families are written whichever one is asked for, because the key marks them all as
    // done. Seeding only `family` would leave the other two without saved flags.
    if (!PlayerPrefs::HasKey(seededKey)) {
        SaveItemsState(SaveString::BoughtDressUpItems);
        SaveItemsState(SaveString::SeenDressUpItems);
        SaveItemsState(SaveString::CurrentDressUpItem);
        PlayerPrefs::SetString(seededKey, "set");
    }

    // An item that the array does not reach, be it new or the array damaged, keeps its first-run flag.
    for (size_t position = 0; position < categories.size(); ++position) {
        std::vector<DressUpItem>& items = categories[position].dressUpItems;
        const std::vector<bool> saved = PlayerPrefs::GetBoolArray(KeyOf(family, position));
        for (size_t index = 0; index < std::min(saved.size(), items.size()); ++index)
            items[index].*FlagOf(family) = saved[index];
    }
}

void DressUpCatalogue::SaveItemsState(SaveString family) const {
    for (size_t position = 0; position < categories.size(); ++position) {
        SaveFlags(KeyOf(family, position), categories[position].dressUpItems, FlagOf(family));
    }
}

// Changes memory and save alike, so it holds whether the next load is the first, which writes what
// is in memory, or a later one, which reads the save. The current item is left as it is.
void DressUpCatalogue::UnlockAndBuyAllElements() {
    for (DressUpCategory& category : categories) {
        for (DressUpItem& item : category.dressUpItems) item.isBought = item.isSeen = true;
    }
    SaveItemsState(SaveString::BoughtDressUpItems);
    SaveItemsState(SaveString::SeenDressUpItems);
}

void DressUpCatalogue::SetRCData(const services::RemoteConfigController& config) {
    using enum CategoryType;
    const auto wardrobe = config.Return_economy_dress_up_shop();
    const auto mirror = config.Return_economy_mirror_shop();
    // The records are pointed at, not copied; the two locals above keep them alive until the loop
    // is done. A category that is not in the map keeps the content's prices.
    const std::map<CategoryType, const Records*> records{
        {Head, &wardrobe.headwear},     {Wigs, &wardrobe.wigs},
        {Glasses, &wardrobe.glasses},   {Bracelet, &wardrobe.accessories},
        {Shoes, &wardrobe.shoes},       {Costume, &wardrobe.costumes},
        {Skin, &wardrobe.furs},         {Ring, &mirror.antenna_decorations},
        {Mustaches, &mirror.mustaches}, {Teeth, &mirror.teeth},
    };
    for (DressUpCategory& category : categories) {
        if (const auto found = records.find(category.categoryType); found != records.end())
            ApplyRecords(*found->second, category.dressUpItems);
    }
}

}  // namespace customization
