/*
 * Switches objects of a room in answer to channels, for as long as the component is enabled.
 * DecorModelFix decides whether the segments show, and two bedroom channels choose the lamps and
 * the texture of their material. Nothing here records what was last asked, so the latest message
 * simply wins.
 */
#include <vector>

#include "customization/loaders/DecorModelFix.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Material.h"
#include "house/bedroom/BedroomChannels.h"

namespace customization {

/// On a room: hides its built-in parts under decor variants, and switches the bedroom's lamps.
class DecorModelFixListener : public Component {
public:
    static void Describe(Schema<DecorModelFixListener>& schema) {
        schema.Field("segments", &DecorModelFixListener::segments);
        schema.Field("mainLights", &DecorModelFixListener::mainLights);
        schema.Field("bedLights", &DecorModelFixListener::bedLights);
        schema.Field("lightsMat", &DecorModelFixListener::lightsMat);
        schema.Field("lightsOFF_tex", &DecorModelFixListener::lightsOFF_tex);
        schema.Field("lightsON_tex", &DecorModelFixListener::lightsON_tex);
    }

private:
    using BedroomChannels = house::BedroomChannels;

    void OnEnable() override {
        DecorModelFix::decorSegmentFixEvent.Add(this, &DecorModelFixListener::SetSegmentsState);
        BedroomChannels::setBedroomLightObjEvent.Add(this, &DecorModelFixListener::SetBedLights);
        BedroomChannels::setBedroomLightsTexturesEvent.Add(this, &DecorModelFixListener::SetLightsTexture);
    }

    void OnDisable() override {
        // A variant that is disabled after this component can no longer reach it with its own
        // true, so the built-in parts are put back here.
        SetSegmentsState(true);
        DecorModelFix::decorSegmentFixEvent.Remove(this);
        BedroomChannels::setBedroomLightObjEvent.Remove(this);
        BedroomChannels::setBedroomLightsTexturesEvent.Remove(this);
    }

    void SetSegmentsState(bool shown) {
        for (const Handle<Object>& segment : segments) {
            // Entries of the list may be empty and are passed over.
            if (segment) segment->SetActive(shown);
        }
    }

    void SetBedLights(bool atBed) {
        // The lamps are swapped as a pair, one on and the other off. A room that lacks either is
        // left as it is, so that it cannot end up with its only lamps switched off.
        if (!mainLights || !bedLights) return;
        mainLights->SetActive(!atBed);
        bedLights->SetActive(atBed);
    }

    void SetLightsTexture(bool lit) {
        // The texture is set on the material itself, so it shows on whatever uses that material. A
        // room without one ignores the message.
        if (lightsMat) lightsMat->texture = lit ? lightsON_tex : lightsOFF_tex;
    }

    std::vector<Handle<Object>> segments;
    Handle<Object> mainLights;
    Handle<Object> bedLights;
    Asset<Material> lightsMat;
    Asset<Sprite> lightsOFF_tex;
    Asset<Sprite> lightsON_tex;
};

namespace {

const ComponentRegistration<DecorModelFixListener> registration;

}  // namespace
}  // namespace customization
