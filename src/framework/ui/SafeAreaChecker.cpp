/*
 * Moves the top edge of its owner's UiRect down by the banner's height, or by a fixed 50 when no
 * banner shows. Enabling it subscribes to the shared event and then applies the saved height at
 * once, so the panel need not wait for the next event; disabling it unsubscribes.
 */
#include "framework/ui/SafeAreaChecker.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "platform/Device.h"

namespace framework {
namespace {

const ComponentRegistration<SafeAreaChecker> registration;

constexpr float marginWithoutBanner = 50;
constexpr int lastApiLevelWithoutNotches = 27;

}  // namespace

int SafeAreaChecker::getSDKInt() {
    const int level = platform::Device::Current().ApiLevel();
    Log::Info("getSDKInt: {}", level);
    return level;
}

bool SafeAreaChecker::IsOldAndBig() {
    // The comparison is strict: 1080 by 2160 does not count as big, 1080 by 2161 does.
    return getSDKInt() <= lastApiLevelWithoutNotches && Screen::Height() > 2 * Screen::Width();
}

void SafeAreaChecker::OnEnable() {
    applySafeAreaEvent.Add(this, &SafeAreaChecker::ApplySafeAreaForBanner);
    const float height = PlayerPrefs::GetFloat(SavedKeys::bannerHeight);
    Log::Info("Banner {} - {}", Constants::bannerIsActive ? "on" : "off", height);
    if (Constants::bannerIsActive) {
        ApplySafeAreaForBanner(true, height);
    } else {
        ApplySafeArea(marginWithoutBanner);
    }
}

void SafeAreaChecker::OnDisable() {
    applySafeAreaEvent.Remove(this);
}

void SafeAreaChecker::ApplySafeAreaForBanner(bool bannerActive, float bannerHeight) {
    Log::Info("Banner {} u apply - {}", bannerActive ? "on" : "off", bannerHeight);
    ApplySafeArea(bannerActive ? bannerHeight : marginWithoutBanner);
}

void SafeAreaChecker::ApplySafeArea(float bannerHeight) {
    // The sign is turned because a margin of 50 is an offset of -50 here.
    Owner().Get<UiRect>()->SetTopOffset(-bannerHeight);
}

}  // namespace framework
