#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Text;
}

namespace minigames {

/// Counts a text up to the round's coins whenever it appears.
class AnimatedCounter : public Component {
public:
    static void Describe(Schema<AnimatedCounter>& schema);

    void AnimateCounter(int from, int countTo, float animTime);

private:
    void OnEnable() override;

    Sequence AnimateCounterFromZeroCor(int from, int countTo, float animTime);

    Handle<Text> counterText;
};

}  // namespace minigames
