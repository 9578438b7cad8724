#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Keeps the top edge of a stretched panel clear of the banner ad, or a little below the top of the screen.
class SafeAreaChecker : public Component {
public:
    /// Whether the banner is shown, and its height in canvas units.
    static inline Channel<bool, float> applySafeAreaEvent;

    static int getSDKInt();
    /// A tall screen on a system too old to report its notch.
    static bool IsOldAndBig();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ApplySafeAreaForBanner(bool bannerActive, float bannerHeight);
    void ApplySafeArea(float bannerHeight);
};

}  // namespace framework
