#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace house {

class FoodRoute;

/// Flies a food along a route, a little faster in every frame, and parks it in the route's storage.
class BezierFollow : public Component {
public:
    /// The food must be a child of the route. It starts where it is, and ends on top of those that came
    /// before.
    void Follow(Handle<FoodRoute> route);

private:
    void OnDisable() override;

    Sequence GoByTheRoute();
    void Land();

    /// None once the food has landed.
    Handle<FoodRoute> foodRoute;
    /// In the route's space.
    std::array<Vec3, 4> points{};
};

}  // namespace house
