/*
 * Answers the channels of WorldVFXChannels with scene objects that the content lists. A group ties
 * one effect to the objects that make it up; starting an effect switches its groups on, and a
 * single stop switches all groups off. The colour of the light rays and the place of their holders
 * are set through two further channels. Subscriptions last from OnEnable to OnDisable, so a raise
 * outside that span has no effect here.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/particles/ParticleSystem.h"
#include "timetravel/worlds/ShelvesController.h"
#include "timetravel/worlds/WorldVFXChannels.h"

namespace timetravel {
namespace {

/// Shows the props and effects of each performance, and tints the light that falls on the shelves.
class WorldVFXController : public Component, public WorldVFXChannels {
public:
    struct WorldVFX {
        static void Describe(Schema<WorldVFX>& schema) {
            schema.Required("animationXFX", &WorldVFX::animationXFX);
            schema.Required("vfx_objects", &WorldVFX::vfx_objects);
        }

        void SetActive(bool active) const {
            for (const Handle<Object>& object : vfx_objects) object->SetActive(active);
        }

        AnimationVFX animationXFX{};
        std::vector<Handle<Object>> vfx_objects;
    };

    static void Describe(Schema<WorldVFXController>& schema) {
        schema.Required("worldVFXes", &WorldVFXController::worldVFXes);
        schema.Field("rayOfLightArray", &WorldVFXController::rayOfLightArray);
        schema.Required("leftLightHolder", &WorldVFXController::leftLightHolder);
        schema.Required("rightLightHolder", &WorldVFXController::rightLightHolder);
        schema.Field("onColor", &WorldVFXController::onColor);
        schema.Field("offColor", &WorldVFXController::offColor);
    }

private:
    void OnEnable() override {
        initRayOfLightEvent.Add(this, &WorldVFXController::InitRayOfLight);
        enableVFXEvent.Add(this, &WorldVFXController::EnableVFX);
        disableVFXEvent.Add(this, &WorldVFXController::DisableVFX);
        setRayOfLightsStateEvent.Add(this, &WorldVFXController::SetRayOfLightState);
        // Every enabling starts from the on colour, whatever was set before the component was last
        // disabled.
        SetRayOfLightState(true);
    }

    void OnDisable() override {
        initRayOfLightEvent.Remove(this);
        enableVFXEvent.Remove(this);
        disableVFXEvent.Remove(this);
        setRayOfLightsStateEvent.Remove(this);
    }

    void EnableVFX(AnimationVFX effect) {
        Log::Info("VFX - EnableVFX");
        // The search does not stop at the first match, so several groups may share an effect.
        // Groups of other effects are left as they are.
        for (const WorldVFX& group : worldVFXes) {
            if (group.animationXFX == effect) group.SetActive(true);
        }
    }

    void DisableVFX() {
        Log::Info("VFX - DisableVFX");
        // Nothing records which effect is running, so the stop goes to all groups.
        for (const WorldVFX& group : worldVFXes) group.SetActive(false);
    }

    void SetRayOfLightState(bool on) {
        for (const Handle<ParticleSystem>& rays : rayOfLightArray) rays->color = on ? onColor : offColor;
    }

    // Both holders are needed here, which is why the schema requires them, while an empty
    // rayOfLightArray merely leaves nothing to tint.
    void InitRayOfLight(float x) { PlaceAtBothSides(*leftLightHolder, *rightLightHolder, x); }

    std::vector<WorldVFX> worldVFXes;
    std::vector<Handle<ParticleSystem>> rayOfLightArray;
    Handle<Object> leftLightHolder;
    Handle<Object> rightLightHolder;
    Color onColor;
    Color offColor;
};

const ComponentRegistration<WorldVFXController> registration;

}  // namespace
}  // namespace timetravel
