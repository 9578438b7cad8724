/*
 * Stands in for the room's camera while that one is off. Both listen to the same event with
 * opposite sense: false turns the room's camera off and this one on.
 */
#include "customization/decor/DecorCamera.h"

#include "customization/decor/DecorUIChannels.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"
#include "framework/scenes/ObjectAnimations.h"

namespace customization {
namespace {

const ComponentRegistration<DecorCamera> registration;

}  // namespace

void DecorCamera::OnEnable() {
    DecorUIChannels::setDecorCameraStateEvent.Add(this, &DecorCamera::StandIn);
}

void DecorCamera::OnDisable() {
    DecorUIChannels::setDecorCameraStateEvent.Remove(this);
}

void DecorCamera::SetDecorView(bool state) const {
    ObjectAnimations::PlayDecorEnabledCamAnimation(*Owner().Get<Animator>(), state);
}

// The settings are copied at each switch, in both directions, so the cut between the cameras
// changes neither zoom nor background. The parent object must carry a camera, for it is
// dereferenced unchecked.
void DecorCamera::StandIn(bool roomCameraOn) const {
    const Camera& roomCamera = *Owner().Parent()->Get<Camera>();
    Camera& camera = *Owner().Get<Camera>();
    camera.fieldOfView = roomCamera.fieldOfView;
    camera.narrowestAspect = roomCamera.narrowestAspect;
    camera.viewport = roomCamera.viewport;
    camera.background = roomCamera.background;
    camera.SetEnabled(!roomCameraOn);
}

}  // namespace customization
