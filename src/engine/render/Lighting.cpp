#include "engine/render/Lighting.h"

#include "engine/assets/ComponentRegistration.h"

namespace engine {

namespace {

/// Lets content give its scene an ambient colour.
class AmbientLight : public Component {
public:
    static void Describe(Schema<AmbientLight>& schema) { schema.Field("color", &AmbientLight::color); }

private:
    void OnEnable() override { Lighting::SetAmbient(color); }

    Color color;
};

const ComponentRegistration<AmbientLight> registration;

}  // namespace

Lighting::Lighting() {
    World::Current().sceneActivatedEvent.Add(this, &Lighting::Reset);
}

}  // namespace engine
