/*
 * Turns an effector's angle and magnitude into a force in the world's xy plane.
 */
#include "engine/physics/AreaEffector2D.h"

#include "engine/assets/ComponentRegistration.h"

namespace engine {
namespace {

const ComponentRegistration<AreaEffector2D> registration;

}  // namespace

void AreaEffector2D::Describe(Schema<AreaEffector2D>& schema) {
    schema.Field("forceMagnitude", &AreaEffector2D::forceMagnitude);
    schema.Field("forceAngle", &AreaEffector2D::forceAngle);
}

Vec2 AreaEffector2D::WorldForce() const {
    const Vec3 direction(std::cos(Radians(forceAngle)), std::sin(Radians(forceAngle)), 0);
    // Dropping z shortens the direction of an object tilted out of the plane, so it is normalized
    // before the magnitude applies.
    return Normalized(Vec2(Owner().Rotation() * direction)) * forceMagnitude;
}

}  // namespace engine
