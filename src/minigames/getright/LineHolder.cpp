/*
 * Lays out a row's cells and slides them between a spot off to the side and their spread
 * positions. SetUpChildren has to run first, since Slide moves just the `cellCount` cells that it
 * records. HideChildren runs the slide the other way and then destroys the row.
 */
#include "minigames/getright/LineHolder.h"

#include "engine/assets/ComponentRegistration.h"
#include "minigames/getright/ColorButton.h"
#include "minigames/getright/Spread.h"

namespace minigames {
namespace {

const ComponentRegistration<LineHolder> registration;

constexpr float offScreenX = -1;
constexpr float slideSeconds = 0.5f;

// Below 1, the fraction applies to the distance still left, so repeated calls speed up the
// approach: from -1 towards 0, fractions 0.25 and 0.5 give -0.75 and then -0.375. From 1 on, the
// cell lands exactly on `x`.
void MoveSideways(Object& cell, float x, float fraction) {
    Vec3 position = cell.LocalPosition();
    position.x = fraction < 1 ? Lerp(position.x, x, fraction) : x;
    cell.SetLocalPosition(position);
}

}  // namespace

void LineHolder::SetUpChildren(int count) {
    cellCount = count;
    for (int column = 0; column < Owner().ChildCount(); ++column) {
        Object& cell = Owner().Child(column);
        cell.SetActive(column < count);
        // The column lets a tap on the cell be traced back to its place in the guess.
        cell.Get<ColorButton>()->column = column;
        MoveSideways(cell, offScreenX, 1);
    }
    Start(Slide(true));
}

void LineHolder::HideChildren(float delay) {
    Start(HideChildrenCor(delay));
}

Sequence LineHolder::HideChildrenCor(float delay) {
    co_await Seconds(delay);
    co_await Start(Slide(false));
    Owner().Destroy();
}

Sequence LineHolder::Slide(bool inwards) {
    for (float seconds = 0;; seconds += Time::Delta()) {
        for (int column = 0; column < cellCount; ++column) {
            const float target = inwards ? SpreadX(column, cellCount) : offScreenX;
            MoveSideways(Owner().Child(column), target, seconds / slideSeconds);
        }
        // Tested after the move, so the last pass has a fraction of at least 1 and sets the exact
        // target.
        if (seconds >= slideSeconds) co_return;
        co_await NextFrame();
    }
}

}  // namespace minigames
