#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// While it is enabled, pushes every body that overlaps a 2D trigger on its object.
class AreaEffector2D : public Component {
public:
    static void Describe(Schema<AreaEffector2D>& schema);

    Vec2 WorldForce() const;

    float forceMagnitude = 0;
    /// In degrees from the object's own +x towards its +y.
    float forceAngle = 0;
};

}  // namespace engine
