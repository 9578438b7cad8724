#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/UiGroup.h"
#include "framework/ui/PanelCarousel.h"

namespace framework {

/// Beside a PanelCarousel: shrinks each panel, and fades one that has a UiGroup, as it leaves the centre.
class PanelTransitionEffect : public Component {
public:
    static void Describe(Schema<PanelTransitionEffect>& schema) {
        schema.Field("distance", &PanelTransitionEffect::distance);
        schema.Field("farScale", &PanelTransitionEffect::farScale);
        schema.Field("farAlpha", &PanelTransitionEffect::farAlpha);
    }

private:
    void OnWake() override {
        Owner().Get<PanelCarousel>()->onTransitionEffects.Add(this, &PanelTransitionEffect::Apply);
    }

    void Apply(Object& panel, float displacement) const {
        const float remoteness = std::abs(displacement) / distance;
        panel.SetLocalScale(Vec3(Lerp(1, farScale, remoteness)));
        if (const Handle<UiGroup> group = panel.Get<UiGroup>()) group->alpha = Lerp(1, farAlpha, remoteness);
    }

    /// From the centre to where the far values are reached.
    float distance = 500;
    float farScale = 0.7f;
    float farAlpha = 1;
};

namespace {

const ComponentRegistration<PanelTransitionEffect> registration;

}  // namespace
}  // namespace framework
