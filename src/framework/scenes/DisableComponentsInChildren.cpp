#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Shortly after it is enabled, switches off one kind of component on every child of its first child: the
/// joints that hold the links of a chain, say, until the chain has settled.
class DisableComponentsInChildren : public Component {
public:
    static void Describe(Schema<DisableComponentsInChildren>& schema) {
        schema.Property("component", nullptr, &DisableComponentsInChildren::ReadType);
    }

private:
    static constexpr float settlingSeconds = 0.1f;

    void OnEnable() override {
        if (type) Start(DisableAfterSettling());
    }

    void ReadType(const Node& name) {
        type = ComponentType::Named(name.AsString());
        if (!type) name.Fail(fmt::format("there is no component {}", name.AsString()));
    }

    Sequence DisableAfterSettling() {
        co_await Seconds(settlingSeconds);
        for (const Handle<Object>& link : Owner().Child(0).Children()) {
            if (Component* component = type->On(*link)) component->SetEnabled(false);
        }
    }

    const ComponentType* type = nullptr;
};

namespace {

const ComponentRegistration<DisableComponentsInChildren> registration;

}  // namespace
}  // namespace framework
