#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// A row of get-right's board. Its children are its cells, which slide in from the side and out again.
class LineHolder : public Component {
public:
    void SetUpChildren(int count);
    /// The row is destroyed when they have left.
    void HideChildren(float delay);

private:
    Sequence Slide(bool inwards);
    Sequence HideChildrenCor(float delay);

    int cellCount = 0;
};

}  // namespace minigames
