#pragma once

#include <string>
#include <vector>

#include "customization/decor/DecorUIChannels.h"
#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"

namespace customization {

/// One look that a carousel offers: a variant of a single part, or a whole room's theme.
struct DecorOffer {
    static void Describe(Schema<DecorOffer>& schema);

    /// What the action button does for it. Only coins and diamonds can buy decor; the rest is locked.
    EditableAssetState State() const;

    /// Also its position among its rivals, and in the decor loader's list.
    int editableAssetID = 0;
    bool isBought = false;
    bool isActive = false;
    int unlockAtLevel = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
};

/// Offers of which one is in place at a time: the variants of a part, or the themes of a room.
using DecorChoice = std::vector<DecorOffer*>;

/// -1 when none is in place.
int ActiveIdOf(const DecorChoice& choice);
/// The neighbour of `id`, going round at both ends.
int StepId(const DecorChoice& choice, int id, EditableAssetMoveType move);
void PutInPlace(const DecorChoice& choice, int id);

/// What the player owns and has in place in one room, as two saved arrays over all its offers in order.
struct SavedDecor {
    void Save() const;
    /// The first time, saves the flags as they are. Whatever the arrays hold, each choice ends up with an
    /// offer in place, for a room must never be without walls.
    void Load() const;

    std::string onceKey;
    std::string activeKey;
    std::string unlockedKey;
    std::vector<DecorChoice> choices;
};

}  // namespace customization
