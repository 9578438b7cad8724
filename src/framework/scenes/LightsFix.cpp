#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Keeps its object at another's position, without taking on that one's rotation or scale.
class LightsFix : public Component {
public:
    static void Describe(Schema<LightsFix>& schema) {
        schema.Required("targetObject", &LightsFix::targetObject);
    }

private:
    void OnUpdate() override { Owner().SetPosition(targetObject->Position()); }

    Handle<Object> targetObject;
};

namespace {

const ComponentRegistration<LightsFix> registration;

}  // namespace
}  // namespace framework
