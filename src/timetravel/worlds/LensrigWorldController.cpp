/*
 * Sets the camera's noise at the start of a shake and lowers it in a single step when the timer
 * runs out.
 */
#include "timetravel/worlds/LensrigWorldController.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Camera.h"

namespace timetravel {
namespace {

const ComponentRegistration<LensrigWorldController> registration;

}  // namespace

void LensrigWorldController::ShakeCamera(float intensity, float time) {
    SetGain(intensity);
    startingIntensity = intensity;
    shakeTimerTotal = time;
    shakeTimer = time;
}

void LensrigWorldController::OnUpdate() {
    if (shakeTimer <= 0) return;
    shakeTimer -= Time::Delta();
    // With intensity 2, time 0.5 and a last frame of 0.02 seconds, the share is 0.04 and the gain
    // becomes 0.08.
    if (shakeTimer <= 0) SetGain(Lerp(0, startingIntensity, Time::Delta() / shakeTimerTotal));
}

void LensrigWorldController::SetGain(float gain) {
    Owner().Get<Camera>()->noiseAmplitude = gain;
}

}  // namespace timetravel
