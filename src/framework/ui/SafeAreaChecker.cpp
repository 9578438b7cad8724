#include "framework/ui/SafeAreaChecker.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"

namespace framework {
namespace {

const ComponentRegistration<SafeAreaChecker> registration;

constexpr float marginWithoutBanner = 50;

}  // namespace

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
    Owner().Get<UiRect>()->SetTopOffset(-bannerHeight);
}

}  // namespace framework
