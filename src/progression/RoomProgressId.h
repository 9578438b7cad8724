#pragma once

namespace progression {

/// The pet's four needs, each named after the room that serves it: fun, food, hygiene and sleep.
enum class RoomProgressId { Livingroom, Kitchen, Bathroom, Bedroom };

}  // namespace progression
