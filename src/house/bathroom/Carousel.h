#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/audio/SoundList.h"
#include "framework/core/Namespaces.h"

namespace house {

/// A ring of soaps or toothbrushes. Item i starts in slot i, and slot 0 is in front. The items' animators do
/// the moving: each has a resting state "Slot<n>" for every slot, and an int parameter that picks a move.
class Carousel {
public:
    /// The move of the item that stands in `slot` before a turn. Slot -1 is the last.
    struct Move {
        int slot;
        int id;
    };

    struct Style {
        std::string_view parameter;
        std::vector<Move> left;
        std::vector<Move> right;
        /// They take turns.
        std::array<SoundList, 2> sounds;
    };

    explicit Carousel(Style turning) : style(std::move(turning)) {}

    /// `parts` are the animated objects that travel together; those that are none are left out.
    void AddItem(std::vector<Handle<Object>> parts);
    int FrontItem() const { return front; }

    void TurnLeft() { Turn(style.left, 1); }
    void TurnRight() { Turn(style.right, -1); }
    /// Hiding resets the animators, so call this whenever the ring is shown.
    void PutItemsInSlots() const;

private:
    void Turn(const std::vector<Move>& moves, int step);
    int ItemInSlot(int slot) const;

    Style style;
    std::vector<std::vector<Handle<Object>>> items;
    int front = 0;
    std::size_t turns = 0;
};

}  // namespace house
