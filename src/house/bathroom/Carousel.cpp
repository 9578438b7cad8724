/*
 * Turns a ring of items by giving their animators move numbers, while front alone records which
 * item stands in slot 0.
 */
#include "house/bathroom/Carousel.h"

#include "engine/animation/Animator.h"
#include "framework/audio/AudioManager.h"

namespace house {

void Carousel::AddItem(std::vector<Handle<Object>> parts) {
    std::erase_if(parts, [](const Handle<Object>& part) { return !part; });
    items.push_back(std::move(parts));
}

void Carousel::PutItemsInSlots() const {
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        for (const Handle<Object>& part : items[ItemInSlot(slot)])
            part->Get<Animator>()->Play(fmt::format("Slot{}", slot));
    }
}

void Carousel::Turn(const std::vector<Move>& moves, int step) {
    for (const Move& move : moves) {
        for (const Handle<Object>& part : items[ItemInSlot(move.slot)])
            part->Get<Animator>()->SetInt(style.parameter, move.id);
    }
    // Changes only after the loop, because the moves name slots as they stood before the turn.
    front = ItemInSlot(step);
    PlaySound(style.sounds[turns++ % style.sounds.size()]);
}

// Adding count keeps slot -1 in range: with 4 items and front 0, (0 - 1 + 4) % 4 is 3.
int Carousel::ItemInSlot(int slot) const {
    const int count = static_cast<int>(items.size());
    return (front + slot + count) % count;
}

}  // namespace house
