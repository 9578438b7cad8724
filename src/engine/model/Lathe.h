#pragma once

#include "engine/model/Outline.h"
#include "engine/model/Shape.h"

namespace engine::modeling {

/// A section turned about the y axis. `stretch` pulls the four quarters apart in x and z, which makes a box
/// of a cylinder and a bathtub of a bowl.
class Lathe : public Shape {
public:
    /// The section is either symmetric about the y axis, or lies wholly beside it and makes a ring.
    Lathe(Outline crossSection, Vec2 stretch);

    Bounds Extent() const override;
    float Distance(Vec3 point) const override;
    Surface Mesh(const Detail& detail, const Fill& fill) const override;
    float Slimness() const override;

protected:
    /// The distance from the axis, which stretching widens into a rectangle; negative within that.
    float Radius(Vec3 point) const;

private:
    bool IsRing() const { return section.Extent().min.x > 0; }

    Outline section;
    Vec2 halfStretch;
};

/// A box or a cylinder: `cornerRadius` rounds it as seen from above, `edgeRadius` its top and bottom edges.
class Block : public Lathe {
public:
    Block(Vec3 size, float cornerRadius, float edgeRadius);

    float Distance(Vec3 point) const override;

private:
    float halfHeight;
    float corner;
    float edge;
};

/// An ellipsoid.
class Ball : public Shape {
public:
    explicit Ball(Vec3 halfSize) : radii(halfSize) {}

    Bounds Extent() const override { return {-radii, radii}; }
    float Distance(Vec3 point) const override;
    Surface Mesh(const Detail& detail, const Fill& fill) const override;

private:
    Vec3 radii;
};

}  // namespace engine::modeling
