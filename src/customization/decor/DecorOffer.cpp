/*
 * Holds the rules for decor offers: what the button shows for one, which of its rivals is in
 * place, and how both are saved. A choice is a list of pointers, so placing or loading changes the
 * catalogue's own offers. Loading ends by putting one offer of each choice in place again.
 */
#include "customization/decor/DecorOffer.h"

#include <algorithm>

#include "engine/assets/Schema.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedFlags.h"

namespace customization {
namespace {

// Saving and loading both go through this order, which ties a saved flag to its offer by position.
DecorChoice AllOffers(const std::vector<DecorChoice>& choices) {
    DecorChoice offers;
    for (const DecorChoice& choice : choices) offers.insert(offers.end(), choice.begin(), choice.end());
    return offers;
}

}  // namespace

void DecorOffer::Describe(Schema<DecorOffer>& schema) {
    schema.Required("editableAssetID", &DecorOffer::editableAssetID);
    schema.Field("isBought", &DecorOffer::isBought);
    schema.Field("isActive", &DecorOffer::isActive);
    schema.Field("unlockAtLevel", &DecorOffer::unlockAtLevel);
    schema.Field("price", &DecorOffer::price);
}

// The order of the tests matters: an offer in place is also bought, and a bought one still has its
// currency.
EditableAssetState DecorOffer::State() const {
    if (isActive) return EditableAssetState::Active;
    if (isBought) return EditableAssetState::Select;
    if (currencyType == CurrencyType::Coins) return EditableAssetState::Coins;
    return currencyType == CurrencyType::Diamonds ? EditableAssetState::Diamonds : EditableAssetState::Locked;
}

int ActiveIdOf(const DecorChoice& choice) {
    const auto active = std::ranges::find_if(choice, &DecorOffer::isActive);
    return active == choice.end() ? -1 : (*active)->editableAssetID;
}

// With four offers, Right from 3 gives 0 and Left from 0 gives 3. From -1, none in place, Left
// gives the last and Right the first.
int StepId(const DecorChoice& choice, int id, EditableAssetMoveType move) {
    const int last = static_cast<int>(choice.size()) - 1;
    if (move == EditableAssetMoveType::Left) return id <= 0 ? last : id - 1;
    return id >= last ? 0 : id + 1;
}

// Being put in place also makes an offer owned. An id that no offer has leaves none in place.
void PutInPlace(const DecorChoice& choice, int id) {
    for (DecorOffer* offer : choice) {
        offer->isActive = offer->editableAssetID == id;
        if (offer->isActive) offer->isBought = true;
    }
}

void SavedDecor::Save() const {
    const DecorChoice offers = AllOffers(choices);
    SaveFlags(activeKey, offers, &DecorOffer::isActive);
    SaveFlags(unlockedKey, offers, &DecorOffer::isBought);
}

void SavedDecor::Load() const {
    if (!PlayerPrefs::HasKey(onceKey)) {
        PlayerPrefs::SetString(onceKey, "set");
        Save();
    }
    const DecorChoice offers = AllOffers(choices);
    LoadFlags(activeKey, offers, &DecorOffer::isActive);
    LoadFlags(unlockedKey, offers, &DecorOffer::isBought);

    for (const DecorChoice& choice : choices) {
        if (choice.empty()) continue;
        // The first look is the one that the house came with.
        choice.front()->isBought = true;
        // With none in place -1 becomes 0, the first look. If several were saved as active, the
        // first of them wins and the others are cleared.
        PutInPlace(choice, std::max(ActiveIdOf(choice), 0));
    }
}

}  // namespace customization
