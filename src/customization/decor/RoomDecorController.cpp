/*
 * Carries out room decoration in two modes, whole themes or single parts, chosen by
 * `bundle_enabled`. Applying a room loads its saved flags and shows what is in place. While the
 * screen is open, the arrows change only a preview id and the look on show; the flags change, and
 * are saved, when the player takes an offer. The action button follows a copy of the previewed
 * offer, refreshed at each step. Remote configuration can alter prices and switch the mode during
 * play.
 */
#include "customization/decor/RoomDecorController.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "customization/decor/DecorPrices.h"
#include "customization/decor/DecorRooms.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "house/bedroom/BedroomChannels.h"
#include "progression/Spending.h"
#include "services/analytics/AnalyticsManager.h"

namespace customization {
namespace {

using Part = EditableAssetReferenceID;

const ComponentRegistration<RoomDecorController> registration;

constexpr float remoteConfigDelaySeconds = 2;
constexpr float buttonDelaySeconds = 0.1f;

/// In this order the parts that a room has are put in place.
constexpr std::array placingOrder{Part::Floor,        Part::Stairs,  Part::Table,
                                  Part::Fridge,       Part::Bathtub, Part::Wardrobe,
                                  Part::MusicSection, Part::Bed,     Part::Walls};

// The number of the theme or variant picks the sound: 2 plays the submarine one. A number past 3
// is silent.
void PlayPreviewSound(int index) {
    constexpr std::array sounds{SoundList::Decorate_Click_Mainroom, SoundList::Decorate_Click_Forest,
                                SoundList::Decorate_Click_Submarine, SoundList::Decorate_Click_Rich};
    if (index >= 0 && index < std::ssize(sounds)) PlaySound(sounds[index]);
}

/// Also notes the variant where a room's poses or animations depend on it.
void ShowVariant(RoomReferenceID room, Part part, int index) {
    UIManager::Instance()->LoadDecorForRoom(room, part, index);
    using enum RoomReferenceID;
    if (room == Livingroom && part == Part::Walls) Constants::currentLivingroomWallDecorIndex = index;
    if (room == Bathroom && part == Part::Walls) Constants::currentBathroomWallDecorIndex = index;
    if (room == Bedroom && part == Part::Bed) Constants::currentBedroomBedDecorIndex = index;
    if (room == Bedroom && part == Part::Wardrobe) Constants::currentBedroomWardrobeDecorIndex = index;
}

// The theme's number serves as the variant number of each part: theme 2 shows variant 2 on all the
// parts listed for the room.
void ActivateEditableCollection(const RoomDecorRecords::CollectionRoom& room, int index) {
    for (const Part part : room.editableAssetReferenceID) ShowVariant(room.roomReferenceID, part, index);
}

void ActivateEditableAsset(RoomReferenceID room, Part part, int index) {
    Log::Error("CALLED");
    ShowVariant(room, part, index);
}

bool IsForSale(const DecorOffer& offer) {
    return offer.State() == EditableAssetState::Coins || offer.State() == EditableAssetState::Diamonds;
}

// What is left out is the offer already in place and the locked one.
bool CanBeTaken(const DecorOffer& offer) {
    return IsForSale(offer) || offer.State() == EditableAssetState::Select;
}

/// An owned offer costs nothing. When the player has too little, opens the shop and takes nothing.
bool PayFor(const DecorOffer& offer) {
    // Returns before the flag for a new unlock is set, so switching back to an owned look does not
    // count as one.
    if (!IsForSale(offer)) return true;
    if (!progression::PayOrOpenShop(offer.currencyType, offer.price)) return false;
    Constants::newRoomDecorUnlocked = true;
    return true;
}

// Returns a reference into the catalogue, so flags set through it last. A room without an entry is
// an error in the data and throws.
template <class Entry>
Entry& EntryOf(std::vector<Entry>& catalogue, RoomReferenceID room) {
    const auto entry = std::ranges::find(catalogue, room, &Entry::roomReferenceID);
    if (entry == catalogue.end())
        throw std::logic_error(fmt::format("No decor is listed for {}", EnumName(room)));
    return *entry;
}

}  // namespace

void RoomDecorController::Describe(Schema<RoomDecorController>& schema) {
    schema.Required("roomsList", &RoomDecorController::roomsList);
    schema.Required("decorCollectionList", &RoomDecorController::decorCollectionList);
}

// Both modes are subscribed from the start, because the mode can change while the game runs.
void RoomDecorController::OnWake() {
    activateRoomCollectionEvent.Add(this, &RoomDecorController::ActivateCollectionForRoom);
    setActiveCollectionEvent.Add(this, &RoomDecorController::SetActiveEditableCollection);
    changeCollectionPreviewEvent.Add(this, &RoomDecorController::ChangeEditableCollection);
    unlockCollectionEvent.Add(this, &RoomDecorController::UnlockAndActivateEditableCollection);

    activateRoomDecorationEvent.Add(this, &RoomDecorController::ActivateDecorationForRoom);
    setActiveEditableTypeEvent.Add(this, &RoomDecorController::SetActiveEditableAssetType);
    changeEditableAssetPreviewEvent.Add(this, &RoomDecorController::ChangeEditableAsset);
    unlockEditableAssetEvent.Add(this, &RoomDecorController::UnlockAndActivateEditableAsset);
}

// Prices are applied as soon as they are read, but a change of mode waits until nobody is editing.
// Only the single parts get new prices here; the themes keep theirs.
Sequence RoomDecorController::ReadRemoteConfig() {
    co_await Until([] { return SceneManager::IsActive(SceneReferenceId::Main_Scene); });
    co_await Seconds(remoteConfigDelaySeconds);
    // Held by value, as the mode is read from it again after a wait of unknown length.
    const auto roomDecorRCData = services::AnalyticsManager::RemoteConfig().Return_economy_room_decor_shop();
    ApplyDecorPrices(roomDecorRCData, *roomsList);
    if (roomDecorRCData.bundle_enabled == bundle_enabled) co_return;

    // The room on show has the other mode's decor. An open decor screen depends on the mode, and a close-up
    // on the furniture that it shows, so they go first.
    co_await Until([this] { return !editing && !Constants::IsUsingFeature(); });
    // Must be set before the decor is applied, since ApplySavedDecor picks its event by the mode.
    bundle_enabled = roomDecorRCData.bundle_enabled;
    if (const auto room = DecorRoomOf(Constants::currentRoom)) ApplySavedDecor(*room);
    // A sleeper is laid in the bed that stands there now.
    if (Constants::isSleeping) house::BedroomChannels::activateZZZEvent.Raise();
}

// Both opening sequences run under the name "Open", so this cancels either before it can touch the
// button. Forgetting the part lets the same part be opened afresh next time.
void RoomDecorController::StopEditing() {
    Stop("Open");
    editing = false;
    currentEditableAssetReferenceID = Part::Null;
}

// Reloading the flags before showing the theme is what discards a preview: the look returns to the
// one last saved.
void RoomDecorController::ActivateCollectionForRoom(RoomReferenceID room) {
    StopEditing();
    CollectionRoom& entry = GetCollectionRoom(room);
    entry.Saved().Load();
    ActivateEditableCollection(entry, ActiveIdOf(entry.Themes()));
}

void RoomDecorController::SetActiveEditableCollection(RoomReferenceID room) {
    StopEditing();
    PlaySound(SoundList::UISelect_Room_Part);
    Start(OpenCollection(room), "Open");
}

// Editing is allowed only at the end, when the current id has been read. An arrow pressed during
// the delay is ignored; otherwise it would step from the id of an earlier visit.
Sequence RoomDecorController::OpenCollection(RoomReferenceID room) {
    DecorUIChannels::setDecorMainButtonsHolderCollectionEvent.Raise(true);
    co_await Seconds(buttonDelaySeconds);
    currentCollectionID = ActiveIdOf(GetCollectionRoom(room).Themes());
    Log::Error("currentCollectionID - {}", currentCollectionID);
    SetCollectionButtonState(room);
    editing = true;
}

// Changes what is seen, not what is owned or in place. Moving Right from the last theme shows the
// first.
void RoomDecorController::ChangeEditableCollection(RoomReferenceID room, EditableAssetMoveType move) {
    if (!editing) return;
    CollectionRoom& entry = GetCollectionRoom(room);
    currentCollectionID = StepId(entry.Themes(), currentCollectionID, move);
    ActivateEditableCollection(entry, currentCollectionID);
    SetCollectionButtonState(room);
    PlayPreviewSound(currentCollectionID);
}

// The id is used as a position in the list, and `at` throws when it has none, as with -1. An owned
// theme shows 0, for taking it is free.
void RoomDecorController::SetCollectionButtonState(RoomReferenceID room) {
    currentCollection = *GetCollectionRoom(room).Themes().at(currentCollectionID);
    const EditableAssetState state = currentCollection.State();
    DecorUIChannels::setDecorButtonStateEvent.Raise(
        state, state == EditableAssetState::Select ? 0 : currentCollection.price);
}

void RoomDecorController::UnlockAndActivateEditableCollection() {
    if (!editing) return;
    // A copy, because SetCollectionButtonState below replaces `currentCollection` with the theme
    // as it now stands, in place. Asked of that one, IsForSale would be false and the purchase
    // would never be logged.
    const DecorOffer theme = currentCollection;
    PlaySound(CanBeTaken(theme) ? SoundList::UISelect_Room_Part : SoundList::UIClick_General);
    // When the payment fails, flags and preview stay as they are, and the shop opens over the
    // screen.
    if (!CanBeTaken(theme) || !PayFor(theme)) return;

    const RoomReferenceID room = Constants::currentDecorRoom;
    CollectionRoom& entry = GetCollectionRoom(room);
    PutInPlace(entry.Themes(), currentCollectionID);
    entry.Saved().Save();
    SetCollectionButtonState(room);
    // Tests the state before the purchase, so re-selecting an owned theme logs no spending.
    if (IsForSale(theme)) {
        services::AnalyticsManager::Instance()->LogEconomySpendVirtualCurrency(
            theme.currencyType, services::SpendPlacementTypeForLog::room_decor,
            fmt::format("{}_{}", EnumName(room), currentCollectionID), theme.price);
    }
}

// Does nothing in theme mode, where the parts follow the theme.
void RoomDecorController::ActivateDecorationForRoom(RoomReferenceID room) {
    if (bundle_enabled) return;
    StopEditing();
    Room& entry = GetRoom(room);
    entry.Saved().Load();
    for (const Part part : placingOrder) {
        const DecorChoice variants = entry.GetEditableAssetList(part);
        // Parts that the room does not have give an empty list and are skipped.
        if (!variants.empty()) ActivateEditableAsset(room, part, ActiveIdOf(variants));
    }
}

void RoomDecorController::SetActiveEditableAssetType(RoomReferenceID room, Part part, Handle<Object> button) {
    if (!editing) return;
    PlaySound(SoundList::UISelect_Room_Part);
    Start(OpenPart(room, part, button), "Open");
}

// The holder is shown and the button marked first; the offer follows after the delay. Pressing the
// part that is already open ends there, so a preview in progress is not reset to the look in
// place.
Sequence RoomDecorController::OpenPart(RoomReferenceID room, Part part, Handle<Object> button) {
    DecorUIChannels::setDecorMainButtonsHolderEvent.Raise(true, button);
    co_await Seconds(buttonDelaySeconds);
    // The new part is stored even when it has no variants; the arrows and the action button then
    // find an empty list and do nothing.
    if (std::exchange(currentEditableAssetReferenceID, part) == part || ChosenPart(room).empty()) co_return;
    currentEditableAssetID = ActiveIdOf(ChosenPart(room));
    SetButtonState(room);
}

// Unlike its counterpart for themes, this does not look at `editing`; the mode and a part with
// variants are its conditions.
void RoomDecorController::ChangeEditableAsset(RoomReferenceID room, EditableAssetMoveType move) {
    const DecorChoice variants = ChosenPart(room);
    if (bundle_enabled || variants.empty()) return;
    currentEditableAssetID = StepId(variants, currentEditableAssetID, move);
    ActivateEditableAsset(room, currentEditableAssetReferenceID, currentEditableAssetID);
    SetButtonState(room);
    // Goes out whichever room is being edited, with the variant first and the part second.
    house::BedroomChannels::setRoomDecorSmokeVFXEvent.Raise(currentEditableAssetID,
                                                            currentEditableAssetReferenceID);
    PlayPreviewSound(currentEditableAssetID);
}

// Takes a fresh copy of the offer, so it must follow each change of the id or the flags, or the
// button would show the old state.
void RoomDecorController::SetButtonState(RoomReferenceID room) {
    if (bundle_enabled) return;
    currentEditableAsset = *ChosenPart(room).at(currentEditableAssetID);
    DecorUIChannels::setDecorButtonStateEvent.Raise(currentEditableAsset.State(), currentEditableAsset.price);
}

// Works on the copy made when the button was last set, so the player pays the price shown even if
// remote prices have arrived since.
void RoomDecorController::UnlockAndActivateEditableAsset() {
    const RoomReferenceID room = Constants::currentDecorRoom;
    const DecorChoice variants = ChosenPart(room);
    if (bundle_enabled || variants.empty() || !CanBeTaken(currentEditableAsset)) return;
    PlaySound(SoundList::UISelect_Room_Part);
    if (!PayFor(currentEditableAsset)) return;

    // Payment comes before this, and saving after it: the flags must be changed for the save to
    // hold the new look.
    PutInPlace(variants, currentEditableAssetID);
    GetRoom(room).Saved().Save();
    SetButtonState(room);
}

RoomDecorRecords::Room& RoomDecorController::GetRoom(RoomReferenceID room) {
    return EntryOf(*roomsList, room);
}

RoomDecorRecords::CollectionRoom& RoomDecorController::GetCollectionRoom(RoomReferenceID room) {
    return EntryOf(*decorCollectionList, room);
}

// The list is built anew for each call, but its pointers lead to the catalogue's offers, so
// PutInPlace on it takes lasting effect.
DecorChoice RoomDecorController::ChosenPart(RoomReferenceID room) {
    return GetRoom(room).GetEditableAssetList(currentEditableAssetReferenceID);
}

}  // namespace customization
