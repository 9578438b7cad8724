/*
 * Maps the rooms that can be decorated to their models and back. Both directions rest on one
 * table, so they cannot disagree.
 */
#pragma once

#include <array>
#include <optional>

#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace customization {

inline constexpr std::array decorRooms{RoomReferenceID::Livingroom, RoomReferenceID::Kitchen,
                                       RoomReferenceID::Bathroom, RoomReferenceID::Bedroom};

// The room's number is the index, so the models must stay in the order of RoomReferenceID. A
// number past the fourth makes `at` throw.
constexpr ModelReferenceId ModelOf(RoomReferenceID room) {
    constexpr std::array models{ModelReferenceId::LivingroomModel, ModelReferenceId::KitchenModel,
                                ModelReferenceId::BathroomModel, ModelReferenceId::BedroomModel};
    return models.at(static_cast<size_t>(room));
}

/// None for a model that cannot be decorated.
constexpr std::optional<RoomReferenceID> DecorRoomOf(ModelReferenceId model) {
    for (const RoomReferenceID room : decorRooms) {
        if (ModelOf(room) == model) return room;
    }
    return std::nullopt;
}

}  // namespace customization
