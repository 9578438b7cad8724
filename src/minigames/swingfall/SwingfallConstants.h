/*
 * Gathers the strings for telling level pieces apart, and one flag that is shared by the whole
 * minigame. The flag stops play input through SwingfallController::TakesPlayInput and tells
 * QuitSwingfall whether there is a dialog to close.
 */
#pragma once

#include <string_view>

namespace minigames {

/// The names by which the pieces of a level know each other.
struct SwingfallConstants {
    // Comparing string views is exact, so a piece renamed in a level needs the same change here.
    static constexpr std::string_view bubbleObjName = "Bubble";
    static constexpr std::string_view autoRopeObjName = "AutoRopeCircle";
    static constexpr std::string_view airbagActivatorObjName = "AirbagActivator";
    static constexpr std::string_view starObjName = "Star";
    static constexpr std::string_view targetObjName = "Target";
    static constexpr std::string_view petObjName = "PibboCharacter";
    static constexpr std::string_view candyObjName = "Candy";
    static constexpr std::string_view spiderObjName = "Spider";
    static constexpr std::string_view hookObjName = "MainHook";
    static constexpr std::string_view sliderHookObjName = "SliderMainHook";
    static constexpr std::string_view firstNodeObjName = "First";
    // Written in lower case, unlike the other object names, and case counts when strings are
    // compared.
    static constexpr std::string_view electroshockObjName = "electroshock";
    static constexpr std::string_view spikesObjName = "Spikes";
    static constexpr std::string_view spikes1ObjName = "Spikes1";
    static constexpr std::string_view spikes2ObjName = "Spikes2";
    static constexpr std::string_view spikes3ObjName = "Spikes3";
    static constexpr std::string_view spikes4ObjName = "Spikes4";
    // This one is a tag, not an object name.
    static constexpr std::string_view deadZoneTag = "DeadZone";

    /// The level-completed dialog is shown.
    static inline bool levelCompleted = false;
};

}  // namespace minigames
