#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Circles its object, in the plane z = 0, round the place where it started.
class MoveItem : public Component {
public:
    static void Describe(Schema<MoveItem>& schema) {
        schema.Field("radius", &MoveItem::radius);
        schema.Field("rotateSpeed", &MoveItem::rotateSpeed);
        schema.Field("angle", &MoveItem::angle);
    }

private:
    void OnFirstFrame() override { center = Vec2(Owner().Position()); }

    void OnUpdate() override {
        angle += rotateSpeed * Time::Delta();
        Owner().SetPosition({center + radius * Vec2(std::sin(angle), std::cos(angle)), 0});
    }

    float radius = 1;
    /// Both in radians, clockwise from the top.
    float rotateSpeed = 1;
    float angle = 0;
    Vec2 center{0};
};

namespace {

const ComponentRegistration<MoveItem> registration;

}  // namespace
}  // namespace framework
