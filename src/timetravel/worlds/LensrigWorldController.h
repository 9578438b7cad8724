#pragma once

#include "framework/core/Singleton.h"

namespace timetravel {

/// Shakes the camera beside it.
class LensrigWorldController : public Singleton<LensrigWorldController> {
public:
    /// Shakes in full for `time` seconds. A faint tremble, one frame's share of it, stays afterwards.
    void ShakeCamera(float intensity, float time);

private:
    void OnUpdate() override;

    void SetGain(float gain);

    float shakeTimer = 0;
    float shakeTimerTotal = 0;
    float startingIntensity = 0;
};

}  // namespace timetravel
