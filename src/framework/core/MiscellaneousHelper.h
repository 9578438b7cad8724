#pragma once

#include <string>
#include <string_view>

namespace framework {

/// The odd jobs that the game leaves to the device. A desktop has no installed apps to ask after, no volume
/// to read and no system screens, and answers those with nothing.
struct MiscellaneousHelper {
    static bool HasNetworkConnection();
    static bool IsPackageInstalled(std::string_view package);
    /// Starts a mail to `email` about the game.
    static void ContactUS(std::string_view gameName, std::string_view email);
    /// From a text with each UTF-8 byte written as "%" and two hexadecimal digits.
    static std::string EmojiDecoder(std::string_view encoded);
    static void CopyTextToClipboard(const std::string& textToCopy);
    static std::string ReturnDeviceLocalizationFullNameOnSerbianOldGames();
    static int ReturnDeviceVolumeLevel();

    static void OpenSettingsWifi();
    static void OpenSettingsMicrophone();
    static void OpenSettingsCamera();
    static void OpenSettingsExternalStorage();
    static void OpenAdsSettings();
    static void ShowToastMessage(std::string_view message);
    static void MoveAppToBackground();
};

}  // namespace framework
