#pragma once

#include <string_view>

/// The saved keys that the framework shares with a feature. A key that has one user is spelled there.
namespace framework::SavedKeys {

inline constexpr std::string_view sleeping = "Sleeping";
inline constexpr std::string_view tutorialComplete = "TutorialComplete";
inline constexpr std::string_view bedroomButtonTutorial = "BedroomButtonTutorial";
inline constexpr std::string_view wardrobeTutorial = "WardrobeTutorial";
inline constexpr std::string_view session = "Session";
inline constexpr std::string_view bannerHeight = "BannerHeight";
inline constexpr std::string_view worldStartingPanel = "WorldStartingPanel";

}  // namespace framework::SavedKeys
