/*
 * Adds a small turn to its object's local rotation on each update, in proportion to the time that
 * has passed.
 */
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Turns its object steadily about one of its own axes.
class RotateObject : public Component {
public:
    enum class RotateAxis { X, Y, Z };

    static void Describe(Schema<RotateObject>& schema) {
        schema.Field("rotateAxis", &RotateObject::rotateAxis);
        schema.Field("rotationSpeed", &RotateObject::rotationSpeed);
    }

private:
    void OnUpdate() override {
        Vec3 axis{0};
        // X, Y and Z convert to 0, 1 and 2, which index the vector's components, so their order
        // matters.
        axis[static_cast<int>(rotateAxis)] = 1;
        const Quat turn = AngleAxis(rotationSpeed * Time::Delta(), axis);
        // Multiplying on the right turns about the object's own axis; normalising stops rounding
        // errors from building up.
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
    }

    RotateAxis rotateAxis = RotateAxis::X;
    /// In degrees a second.
    float rotationSpeed = 0;
};

namespace {

const ComponentRegistration<RotateObject> registration;

}  // namespace
}  // namespace framework
