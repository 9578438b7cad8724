/*
 * Decides what the pet wears and what the dress-up screen says about the item on show. Requests
 * come in through the static channels; previews mark an item active, dress the pet from the active
 * items and publish price and button state. Three things are kept apart: the active item is on the
 * pet now, the current one is the choice of its category, and a saved number for each category
 * says what to put back on. Restoring goes through the same path as previewing, so it also
 * publishes. The flags must be loaded before anything is restored.
 */
#include "customization/dressup/DressUpController.h"

#include "customization/dressup/DressedPet.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/localization/ScriptableTextContainer.h"
#include "house/pet/CharacterChannels.h"
#include "house/rooms/DressUpUIHelperChannels.h"
#include "services/analytics/AnalyticsManager.h"

namespace customization {
namespace {

using enum CategoryType;
using house::ButtonType;

const ComponentRegistration<DressUpController> registration;

constexpr float remoteConfigSeconds = 2;

// Holds the index that Restore puts back on, apart from the saved `isCurrent` flags. For the head
// it is "DressUpItemActiveHead", and 0 means the bare look.
std::string WornKey(CategoryType category) {
    return fmt::format("DressUpItemActive{}", EnumName(category));
}

// These are positions in the costume category, so inserting a costume ahead of them would dress
// the pet for the wrong world. Other worlds get item 0.
int WorldCostume(WorldRefId world) {
    switch (world) {
        case WorldRefId::Egypt: return 11;
        case WorldRefId::Future: return 16;
        case WorldRefId::Greece: return 17;
        case WorldRefId::Pirate: return 20;
        case WorldRefId::Stone: return 23;
        default: return 0;
    }
}

/// What comes off when an item of `chosen` is put on. The rules are one-sided on purpose.
std::vector<CategoryType> ExcludedBy(CategoryType chosen) {
    // A ring takes off a hat, for example, but a hat leaves the ring on. No choice takes off a
    // skin or teeth.
    switch (chosen) {
        case Head: return {Wigs, Costume};
        case Wigs: return {Head, Costume};
        case Ring: return {Head, Wigs};
        case Costume: return {Head, Glasses, Bracelet, Shoes, Mustaches, Ring, Wigs};
        default: return {Costume};
    }
}

/// The carousel plays them in turn.
std::vector<SoundList> MoveSounds(CategoryType category) {
    switch (category) {
        case Costume: return {SoundList::Switch_Wardrobe_1};
        case Head:
        case Wigs:
        case Skin: return {SoundList::Switch_Wardrobe_2};
        case Bracelet: return {SoundList::Switch_Wardrobe_3};
        case Shoes: return {SoundList::Switch_Wardrobe_4};
        case Glasses: return {SoundList::Switch_Wardrobe_5};
        case Ring: return {SoundList::Ring_Move_1, SoundList::Ring_Move_2};
        case Mustaches: return {SoundList::Mustache_Move_1, SoundList::Mustache_Move_2};
        case Teeth:
            return {SoundList::Mirror_TeethClick_1, SoundList::Mirror_TeethClick_2,
                    SoundList::Mirror_TeethClick_3};
        default: return {};
    }
}

bool IsWashing() {
    return Constants::isUsingSink || Constants::inShower;
}

// Under the shower or at the sink only what belongs to the body stays on.
bool IsWornHere(CategoryType category) {
    return !IsWashing() || category == Ring || category == Mustaches || category == Skin || category == Teeth;
}

// The order decides. Ownership comes first, so a bought item is never locked again. Video comes
// before the level, so at level 3 an item for level 5 shows Video if it is a video item, but
// Locked if it costs coins. Any other currency has no face.
std::optional<ButtonType> FaceFor(const DressUpItem& item) {
    if (item.isBought) return item.isCurrent ? ButtonType::Selected : ButtonType::Select;
    if (item.currencyType == CurrencyType::Video) return ButtonType::Video;
    if (Constants::level < item.unlockAtLevel) return ButtonType::Locked;
    if (item.currencyType == CurrencyType::Diamonds) return ButtonType::Diamonds;
    if (item.currencyType == CurrencyType::Coins) return ButtonType::Coins;
    return std::nullopt;
}

// At most one flag is set, since an empty `face` equals none of the types. In that case all are
// cleared and no event is raised, so the screen is not told of a change.
void SetCurrentElementBools(std::optional<ButtonType> face) {
    DressUpChannels::isCurrentElementSelected = face == ButtonType::Selected;
    DressUpChannels::isCurrentElementAvailable = face == ButtonType::Select;
    DressUpChannels::isCurrentElementBuyable = face == ButtonType::Coins;
    DressUpChannels::isCurrentElementForDiamonds = face == ButtonType::Diamonds;
    DressUpChannels::isCurrentElementForVideo = face == ButtonType::Video;
    DressUpChannels::isCurrentElementLocked = face == ButtonType::Locked;
    if (face) house::DressUpUIHelperChannels::setActiveButtonEvent.Raise(*face);
}

}  // namespace

void DressUpController::Describe(Schema<DressUpController>& schema) {
    schema.Required("dressUpList", &DressUpController::dressUpList);
    schema.Required("dressedPet", &DressUpController::dressedPet);
}

void DressUpController::OnEnable() {
    // Must come before the loads below, which then either seed the save with these flags or read
    // them back.
    if (Constants::test_apk) dressUpList->UnlockAndBuyAllElements();
    // In a world the pet wears that world's costume and does not answer the channels: neither the
    // saved look nor the subscriptions are set up.
    if (Constants::InWorld()) {
        ViewCostumeItem(WorldCostume(Constants::selectedWorld));
        return;
    }

    // The flags are static and outlive the controller, so values from an earlier one are wiped
    // first.
    SetCurrentElementBools(std::nullopt);
    dressUpList->LoadItemsState(SaveString::BoughtDressUpItems);
    dressUpList->LoadItemsState(SaveString::SeenDressUpItems);
    dressUpList->LoadItemsState(SaveString::CurrentDressUpItem);
    if (Constants::isSleeping) {
        // Nothing is restored until it wakes, but it sleeps in the teeth that it has chosen.
        Restore(Teeth);
        // Comes after the teeth, because the pyjamas are worn with whatever teeth are active by
        // then.
        EquipPijamas(true);
    }
    GetActiveData();
    Subscribe();
    // Comes last, so that the robe goes over the restored look and is not replaced by it.
    EquipBathrobeInBathroom();
}

// Each channel added here needs its Remove in OnDisable. The channels are static, and one left out
// would go on calling a controller that is gone.
void DressUpController::Subscribe() {
    setActiveDataForCategoryEvent.Add(this, &DressUpController::SetActiveDataForCategory);
    setItemBoughtEvent.Add(this, &DressUpController::SetItemBought);
    viewItemEvent.Add(this, &DressUpController::ViewItem);
    setActiveElementEvent.Add(this, &DressUpController::SetActiveElement);
    getActiveDataEvent.Add(this, &DressUpController::GetActiveData);
    viewNextItemEvent.Add(this, &DressUpController::ViewNextItem);
    viewPreviousItemEvent.Add(this, &DressUpController::ViewPreviousItem);
    equipPijamasEvent.Add(this, &DressUpController::EquipPijamas);
    equipeBathrobeEvent.Add(this, &DressUpController::EquipBathrobe);
    disableDressUpElementsEvent.Add(this, &DressUpController::DisableAllElements);
    setPrevAndNextIndexEvent.Add(this, &DressUpController::SetPrevAndNextIndex);
}

void DressUpController::OnFirstFrame() {
    // A pet in a content preview has no services around it.
    if (!services::AnalyticsManager::HasInstance()) return;
    // Until then the content's own prices and levels apply.
    CallAfter(remoteConfigSeconds,
              [this] { dressUpList->SetRCData(services::AnalyticsManager::RemoteConfig()); });
}

void DressUpController::OnDisable() {
    setActiveDataForCategoryEvent.Remove(this);
    setItemBoughtEvent.Remove(this);
    viewItemEvent.Remove(this);
    setActiveElementEvent.Remove(this);
    getActiveDataEvent.Remove(this);
    viewNextItemEvent.Remove(this);
    viewPreviousItemEvent.Remove(this);
    equipPijamasEvent.Remove(this);
    equipeBathrobeEvent.Remove(this);
    disableDressUpElementsEvent.Remove(this);
    setPrevAndNextIndexEvent.Remove(this);
    if (dressedPet) dressedPet->ClearBodyTexture();
}

// Puts the saved look back on, category by category, and so also ends a preview. It does nothing
// for a pet asleep outside the wardrobe, which keeps its pyjamas on.
void DressUpController::GetActiveData() {
    if (Constants::isSleeping && !Constants::inWardrobe) return;

    for (const auto& category : dressUpList->categories) {
        if (IsWornHere(category.categoryType)) Restore(category.categoryType);
    }
    // Previewing anything else has taken the costume off again.
    if (IsWornHere(Costume) && PlayerPrefs::GetInt(WornKey(Costume)) != 0) Restore(Costume);
    if (bathroomRobeIsEquiped) EquipBathrobeInBathroom();
}

// A category without a saved number falls back on its current item. A number that the list no
// longer reaches, say 12 among 10 items, becomes 0, the bare look.
void DressUpController::Restore(CategoryType category) {
    const auto& items = dressUpList->Category(category);
    const int index = items.Existing(PlayerPrefs::GetInt(WornKey(category), items.CurrentElementIndex()));
    SetActiveElement(category, index);
    ViewItem(category, index);
}

// Makes the category's current item the one that is worn and saved, so the item has to be current
// beforehand. Choosing a wig, for example, sets the saved numbers of Head and Costume to 0 and
// leaves them with no active or current item, then puts the wig on.
void DressUpController::SetActiveDataForCategory(CategoryType category) {
    for (const CategoryType excluded : ExcludedBy(category)) {
        PlayerPrefs::SetInt(WornKey(excluded), 0);
        SetActiveElement(excluded, DressUpCatalogue::noItem);
    }
    PlayerPrefs::SetInt(WornKey(category), dressUpList->Category(category).CurrentElementIndex());
    Restore(category);
}

void DressUpController::SetActiveElement(CategoryType category, int index) {
    dressUpList->Category(category).MarkOnly(&DressUpItemState::isActive, index);
    dressUpList->Category(category).MarkOnly(&DressUpItemState::isCurrent, index);
}

// Records ownership and choice only. It neither takes payment nor dresses the pet;
// SetActiveDataForCategory does the latter.
void DressUpController::SetItemBought(CategoryType category, int index) {
    dressUpList->Category(category).MarkOnly(&DressUpItemState::isCurrent, index);
    dressUpList->Category(category).Item(index).isBought = true;
    dressUpList->SaveItemsState(SaveString::BoughtDressUpItems);
    dressUpList->SaveItemsState(SaveString::CurrentDressUpItem);
}

void DressUpController::ViewItem(CategoryType category, int index) {
    // Has to precede the dressing, which collects the active items. The current item is not
    // touched, so a preview can be undone by GetActiveData.
    dressUpList->Category(category).MarkOnly(&DressUpItemState::isActive, index);
    if (category == Costume) {
        ViewCostumeItem(index);
    } else {
        ViewSimpleItem(category);
    }

    DressUpItem& item = dressUpList->Category(category).Item(index);
    // Index and price are set before the button event goes out, so that its listeners read those
    // of this item.
    staticCurrentCategory = category;
    staticCurrentIndex = index;
    staticItemPrice = item.price;
    SetCurrentElementBools(FaceFor(item));

    // The exchange returns the old value, so the flags are written only the first time an item is
    // viewed.
    if (!std::exchange(item.isSeen, true)) dressUpList->SaveItemsState(SaveString::SeenDressUpItems);
    showDressUpItemNameEvent.Raise(Localized(item.itemName), item.unlockAtLevel);
}

// Must run whenever a category is opened: `carouselIndex` is shared by all categories, and the
// arrows go on from wherever it stands.
void DressUpController::SetPrevAndNextIndex(CategoryType category) {
    carouselIndex = dressUpList->Category(category).StartIndex();
    ViewItem(category, carouselIndex);
}

void DressUpController::MoveCarousel(CategoryType category, int step) {
    carouselIndex = dressUpList->Category(category).Neighbor(carouselIndex, step);
    ViewItem(category, carouselIndex);
    PlayNextPrevItemSound(category);
}

void DressUpController::PlayNextPrevItemSound(CategoryType category) {
    const std::vector<SoundList> sounds = MoveSounds(category);
    // Each category counts its own moves. With three teeth sounds, a count of 4 plays the second
    // one, as 4 % 3 is 1. The check for an empty list also keeps the remainder from dividing by
    // zero.
    if (!sounds.empty()) PlaySound(sounds[changeSoundCounters[category]++ % sounds.size()]);
}

// Dresses the pet anew from the active item of each simple category. Costume is not among them, so
// previewing anything else takes the costume off.
void DressUpController::ViewSimpleItem(CategoryType previewed) {
    std::vector<const Garment*> garments;
    for (const CategoryType category : {Skin, Head, Wigs, Glasses, Bracelet, Shoes, Mustaches, Ring, Teeth}) {
        // A hat and a wig do not go together, so the one being previewed wins, whatever is active
        // in the other category. When a third category is previewed, both active items are passed
        // on.
        const bool givesWay =
            (category == Wigs && previewed == Head) || (category == Head && previewed == Wigs);
        if (IsWornHere(category) && !givesWay) garments.push_back(&ActiveItem(category));
    }
    Wear(garments);
}

void DressUpController::ViewCostumeItem(int index) {
    WearAlone(dressUpList->Category(Costume).Item(index), false);
}

// Undresses the pet for the moment. The active flags and saved numbers stay, so GetActiveData can
// bring the clothes back. A moustache is kept throughout the bathroom, a ring only while washing.
void DressUpController::DisableAllElements() {
    std::vector<const Garment*> kept{&ActiveItem(Skin), &ActiveItem(Teeth)};
    if (IsWashing() || Constants::InBathroom()) kept.push_back(&ActiveItem(Mustaches));
    if (IsWashing()) kept.push_back(&ActiveItem(Ring));
    dressedPet->Wear(kept);
}

void DressUpController::EquipPijamas(bool on) {
    if (on) {
        WearAlone(dressUpList->pijamas, false);
    } else {
        // Clear `isSleeping` before taking the pyjamas off outside the wardrobe, or GetActiveData
        // returns at once and they stay on.
        GetActiveData();
    }
}

void DressUpController::EquipBathrobe(bool on) {
    if (Constants::isSleeping) return;
    // Set before GetActiveData is called below, which would otherwise find the robe still marked
    // as worn and put it back on in the bathroom.
    bathroomRobeIsEquiped = on;
    if (on) {
        WearAlone(dressUpList->bathrobe, true);
    } else {
        GetActiveData();
    }
}

void DressUpController::EquipBathrobeInBathroom() {
    if (Constants::InBathroom() && !IsWashing()) EquipBathrobe(true);
}

// Teeth are kept under any full outfit. The moustache stays only with the bathrobe, in line with
// ExcludedBy, where a costume removes it.
void DressUpController::WearAlone(const Garment& garment, bool keepMustache) {
    std::vector<const Garment*> garments{&ActiveItem(Teeth), &garment};
    if (keepMustache) garments.push_back(&ActiveItem(Mustaches));
    Wear(garments);
}

// With nothing active, as after SetActiveElement with noItem, this is item 0, so a category always
// yields something to wear.
const DressUpItem& DressUpController::ActiveItem(CategoryType category) {
    auto& items = dressUpList->Category(category);
    return items.Item(items.ActiveElementIndex());
}

// The pet is dressed first, so that those who hear about the teeth holder find it in its new look.
void DressUpController::Wear(const std::vector<const Garment*>& garments) {
    dressedPet->Wear(garments);
    house::CharacterChannels::activateDirtyTeethHolderEvent.Raise(dressedPet->teethHolder);
}

}  // namespace customization
