/*
 * Lists the fields by which the two decor catalogues are read, and turns their records into lists
 * of pointers to offers and into the keys that a room is saved under. Single parts and whole
 * themes end in the same SavedDecor form, so one piece of code can load and save either. The
 * pointers lead into the records themselves, which must therefore outlive every list made here.
 */
#include "customization/decor/RoomDecorRecords.h"

#include <algorithm>

#include "engine/assets/Schema.h"

namespace customization {
namespace {

// Points at the elements instead of copying them, so a change made through the choice lands in the
// catalogue. Adding to or removing from `offers` afterwards can leave the pointers dangling. An
// empty vector gives an empty choice.
template <class Offer>
DecorChoice ChoiceOf(std::vector<Offer>& offers) {
    DecorChoice choice;
    for (Offer& offer : offers) choice.push_back(&offer);
    return choice;
}

}  // namespace

void RoomDecorRecords::EditableAsset::Describe(Schema<EditableAsset>& schema) {
    schema.Inherit<DecorOffer>();
    schema.Field("decorModelName", &EditableAsset::decorModelName);
    schema.Property("buyingType", &EditableAsset::GetBuyingType, &EditableAsset::SetBuyingType);
}

// Nothing is stored for the buying type: it is the currency matched by name. Coins reads as Coins,
// while Free, which has no namesake here, reads as InApp.
BuyingType RoomDecorRecords::EditableAsset::GetBuyingType() const {
    return ParseEnum<BuyingType>(EnumName(currencyType)).value_or(BuyingType::InApp);
}

// The reverse match. A buying type without a currency of the same name is stored as Free, which
// GetBuyingType reads back as InApp.
void RoomDecorRecords::EditableAsset::SetBuyingType(BuyingType buyingType) {
    currencyType = ParseEnum<CurrencyType>(EnumName(buyingType)).value_or(CurrencyType::Free);
}

void RoomDecorRecords::DecorModel::Describe(Schema<DecorModel>& schema) {
    schema.Field("editableAsssetName", &DecorModel::editableAsssetName);
    schema.Required("editableAssetReferenceID", &DecorModel::editableAssetReferenceID);
    schema.Required("editbaleTypeList", &DecorModel::editbaleTypeList);
}

void RoomDecorRecords::Room::Describe(Schema<Room>& schema) {
    schema.Required("roomName", &Room::roomName);
    schema.Required("roomReferenceID", &Room::roomReferenceID);
    schema.Required("decorModelList", &Room::decorModelList);
}

// If a part is listed twice, the first entry counts.
DecorChoice RoomDecorRecords::Room::GetEditableAssetList(EditableAssetReferenceID part) {
    const auto model = std::ranges::find(decorModelList, part, &DecorModel::editableAssetReferenceID);
    return model == decorModelList.end() ? DecorChoice() : ChoiceOf(model->editbaleTypeList);
}

// The once key is built from the enum's name, as in "SaveRoomDecorOnceLivingroom", but the other
// two from `roomName`. Editing that text in the content therefore leaves a player's saved parts
// behind under the old keys. There is one choice for each part, in list order.
SavedDecor RoomDecorRecords::Room::Saved() {
    std::vector<DecorChoice> parts;
    for (DecorModel& model : decorModelList) parts.push_back(ChoiceOf(model.editbaleTypeList));
    return {.onceKey = "SaveRoomDecorOnce" + std::string(EnumName(roomReferenceID)),
            .activeKey = "ActiveDecoration_" + roomName,
            .unlockedKey = "UnlockedDecoration_" + roomName,
            .choices = std::move(parts)};
}

void RoomDecorRecords::DecorCollection::Describe(Schema<DecorCollection>& schema) {
    schema.Inherit<DecorOffer>();
    schema.Field("collectionName", &DecorCollection::collectionName);
    schema.Required("decorCollectionType", &DecorCollection::decorCollectionType);
    schema.Field("currencyType", &DecorCollection::currencyType);
    schema.Field("partOfSpecialOffer", &DecorCollection::partOfSpecialOffer);
}

void RoomDecorRecords::CollectionRoom::Describe(Schema<CollectionRoom>& schema) {
    schema.Field("roomName", &CollectionRoom::roomName);
    schema.Required("roomReferenceID", &CollectionRoom::roomReferenceID);
    schema.Required("editableAssetReferenceID", &CollectionRoom::editableAssetReferenceID);
    schema.Required("collectionRoomList", &CollectionRoom::collectionRoomList);
}

DecorChoice RoomDecorRecords::CollectionRoom::Themes() {
    return ChoiceOf(collectionRoomList);
}

// A theme is picked as a whole, so there is a single choice, and all three keys use the enum's
// name; `roomName` can change here without touching a save.
SavedDecor RoomDecorRecords::CollectionRoom::Saved() {
    const std::string room(EnumName(roomReferenceID));
    return {.onceKey = "SaveRoomCollectionOnce" + room,
            .activeKey = "ActiveCollection_" + room,
            .unlockedKey = "UnlockedCollection_" + room,
            .choices = {Themes()}};
}

}  // namespace customization
