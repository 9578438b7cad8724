/*
 * Shows as many palette items as the level has colours and spaces them out anew for that number.
 */
#include "minigames/getright/BottomHolder.h"

#include "engine/assets/ComponentRegistration.h"
#include "minigames/getright/Spread.h"

namespace minigames {
namespace {

const ComponentRegistration<BottomHolder> registration;

}  // namespace

void BottomHolder::SetUpChildren(int count) {
    for (int color = 0; color < Owner().ChildCount(); ++color) {
        Object& item = Owner().Child(color);
        // With a count of 4, children 0 to 3 are shown and any further ones hidden.
        item.SetActive(color < count);
        item.SetPosition({SpreadX(color, count), item.Position().y, item.Position().z});
    }
}

}  // namespace minigames
