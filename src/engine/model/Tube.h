#pragma once

#include <vector>

#include "engine/model/Shape.h"

namespace engine::modeling {

/// A round or flattened section of changing radius, swept along a curve.
class Tube : public Shape {
public:
    struct Definition {
        std::vector<Vec4> path;  ///< Dense samples: position and radius.
        float flatten = 1;       ///< Thickness as a share of width.
        Vec3 flatSide{0, 0, 1};  ///< Where the flattened side faces at the start.
        bool closed = false;
        bool roundEnds = true;
    };

    explicit Tube(Definition wanted);

    Bounds Extent() const override { return extent; }
    float Distance(Vec3 point) const override;
    Surface Mesh(const Detail& detail, const Fill& fill) const override;
    float Slimness() const override { return widest * std::min(definition.flatten, 1.0f) * 0.6f; }

private:
    struct Station {
        Vec3 center{0};
        float radius = 0;
        Vec3 forward{0};
        Vec3 flatSide{0};
        float along = 0;
        float lean = 0;  ///< How much the surface faces forward here, on the caps.
    };

    std::vector<Station> Stations(float tolerance, float spacing) const;
    std::vector<Station> Cap(const Station& end, float direction, int rings) const;

    Definition definition;
    std::vector<Station> dense;
    std::vector<Station> coarse;
    Bounds extent;
    float widest = 0;
};

}  // namespace engine::modeling
