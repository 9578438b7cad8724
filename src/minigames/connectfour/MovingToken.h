#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
}

namespace minigames {

/// A token of connect-four, which bounces down into its cell.
class MovingToken : public Component {
public:
    static void Describe(Schema<MovingToken>& schema);

    void MoveToPosition(Vec3 target);
    void AnimateDrop();
    /// Shows that it is one of the winning four.
    void EnableOutline();

private:
    Handle<Animator> animator;
    float animTime = 1;
};

}  // namespace minigames
