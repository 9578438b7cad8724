#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// The palette of get-right. Its children are the Gloobies to choose from, in the order of their colours.
class BottomHolder : public Component {
public:
    static inline Handle<BottomHolder> instance;

    /// Shows the first `count` of them.
    void SetUpChildren(int count);

private:
    void OnWake() override { instance = this; }
};

}  // namespace minigames
