#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"
#include "services/ads/GameAdInfo.h"

namespace services {

/// Tells the feature that owns a placement that its video was watched to the end. The feature pays the
/// reward.
class RewardedVideoAdController : public Component {
public:
    void VideoWatchedRewardUser(const GameAdInfo& gameAdInfo) const;
};

}  // namespace services
