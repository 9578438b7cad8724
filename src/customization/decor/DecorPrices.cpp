/*
 * Copies the prices of the remote record into the rooms' offers. A table pairs each list of the
 * record with a room and a part, and the lists are then matched to the variants by position.
 */
#include "customization/decor/DecorPrices.h"

#include <algorithm>

namespace customization {
namespace {

using Bridge = services::RemoteConfigBridge;

// Points into the record, so it must not outlive it.
struct PriceList {
    RoomReferenceID room;
    EditableAssetReferenceID part;
    const std::vector<Bridge::DecorVariables>* items;
};

// The record's names differ from the game's in places: `closet` is the wardrobe and `music` the
// music section.
std::vector<PriceList> PriceListsOf(const Bridge::RoomDecorData& record) {
    using enum RoomReferenceID;
    using enum EditableAssetReferenceID;
    return {
        {Livingroom, Walls, &record.living_room.walls},
        {Livingroom, Floor, &record.living_room.floor},
        {Livingroom, Stairs, &record.living_room.stairs},
        {Kitchen, Walls, &record.kitchen.walls},
        {Kitchen, Table, &record.kitchen.table},
        {Kitchen, Fridge, &record.kitchen.fridge},
        {Bathroom, Walls, &record.bathroom.walls},
        {Bathroom, Bathtub, &record.bathroom.bathtub},
        {Bathroom, Floor, &record.bathroom.floor},
        {Bedroom, Walls, &record.bedroom.walls},
        {Bedroom, Bed, &record.bedroom.bed},
        {Bedroom, Floor, &record.bedroom.floor},
        {Bedroom, Wardrobe, &record.bedroom.closet},
        {Bedroom, MusicSection, &record.bedroom.music},
    };
}

}  // namespace

void ApplyDecorPrices(const Bridge::RoomDecorData& record, std::vector<RoomDecorRecords::Room>& rooms) {
    for (const PriceList& list : PriceListsOf(record)) {
        const auto room = std::ranges::find(rooms, list.room, &RoomDecorRecords::Room::roomReferenceID);
        // A room that the catalogue lacks is passed over, and the others still get their prices.
        if (room == rooms.end()) continue;
        const DecorChoice variants = room->GetEditableAssetList(list.part);
        // The shorter list decides: with three prices for four variants, the fourth keeps its
        // price, and surplus prices are ignored.
        for (size_t index = 0; index < std::min(variants.size(), list.items->size()); ++index) {
            variants[index]->price = (*list.items)[index].item_price;
        }
    }
}

}  // namespace customization
