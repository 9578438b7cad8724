#pragma once

#include <vector>

#include "engine/render/Ribbon.h"

namespace engine {

/// Draws a band through a list of points.
class LineRenderer : public Ribbon {
public:
    static void Describe(Schema<LineRenderer>& schema);

    void Draw(DrawContext& context) override;

    std::vector<Vec3> points;
    /// Otherwise the points move with the object.
    bool worldSpace = false;
};

}  // namespace engine
