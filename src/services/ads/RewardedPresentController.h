#pragma once

#include "engine/scene/Component.h"
#include "services/ads/RewardedPresentChannels.h"

namespace services {

/// A room's gift box, which holds a reward for watching a video. The room says when to show it.
class RewardedPresentController : public Component, public RewardedPresentChannels {
public:
    static void Describe(Schema<RewardedPresentController>& schema);

    /// Shows the box only if its video is loaded. Changes nothing during the tutorial.
    void SetRewardedPresent(bool state);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Object> mainCameraRef;
    Handle<Object> presentObj;
};

}  // namespace services
