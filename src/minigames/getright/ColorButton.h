#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
}

namespace minigames {

enum class ColorButtonType { Table, LowerMenu };

/// Something to tap in get-right: a cell of the board, or a Gloobie of the palette below it.
class ColorButton : public Component, public ColliderPointerListener {
public:
    static void Describe(Schema<ColorButton>& schema);

    /// Takes no more taps.
    void Disable();
    void Jump();
    Vec3 GetGloobiesPosition() const;

    ColorButtonType buttonType = ColorButtonType::Table;
    /// Of a palette item.
    int colorIndex = 0;
    /// Of a cell.
    int column = 0;

private:
    void OnColliderPressed() override;
    void OnColliderClicked() override;

    Handle<Animator> gloobiesAnimator;
    bool pressedThroughDialog = false;
};

}  // namespace minigames
