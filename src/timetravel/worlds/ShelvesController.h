#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// Moves `left` to the world's `x` and `right` to its mirror image.
void PlaceAtBothSides(Object& left, Object& right, float x);

/// Slides a world's two shelves in from the edges of the view and out again, on a screen of any shape.
class ShelvesController : public Component {
public:
    /// True brings them in.
    static inline Channel<bool> setShelvesStateEvent;

    static void Describe(Schema<ShelvesController>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetShelvesState(bool in);
    Sequence MoveShelves(float fromX, float toX);

    SceneReferenceId sceneReference{};
    Handle<Object> leftShelf;
    Handle<Object> rightShelf;

    /// The left shelf's x when it is in, and when it is out.
    float endPositionX = 0;
    float startPositionX = 0;
};

}  // namespace timetravel
