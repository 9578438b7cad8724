#pragma once

#include <utility>

#include "engine/model/Outline.h"
#include "engine/model/Shape.h"

namespace engine::modeling {

/// An outline in the xy plane with a thickness in z. With no thickness it is a sticker that faces +z, and as
/// paint it reaches right through.
class Slab : public Shape {
public:
    struct Definition {
        float depth = 0;
        float bevel = 0;
        bool puffed = false;  ///< Swells towards the middle like a cushion, instead of having flat faces.
    };

    Slab(Outline face, Definition wanted) : outline(std::move(face)), definition(wanted) {}

    Bounds Extent() const override;
    float Distance(Vec3 point) const override;
    Surface Mesh(const Detail& detail, const Fill& fill) const override;
    bool IsSolid() const override { return definition.depth > 0; }

private:
    using Rim = std::vector<Outline::Point>;

    Surface BevelledFront(const Rim& rim, const Detail& detail) const;
    Surface PuffedFront(const Rim& rim, const Detail& detail) const;
    /// How far the bevel can reach in from a point of the rim before it meets the bevel of another side.
    float BevelRoom(const Outline::Point& point) const;

    Outline outline;
    Definition definition;
};

}  // namespace engine::modeling
