/*
 * Passes small requests from the game to the current platform device, so that callers need not
 * know the platform layer. No state is kept here; the device is looked up at each call. The
 * settings pages and the move to the background share one route, OpenSystemScreen, and differ only
 * in the screen they name. Decoding text is the exception, as it needs no device.
 */
#include "framework/core/MiscellaneousHelper.h"

#include "platform/Device.h"
#include "platform/PercentEncoding.h"

namespace framework {

using platform::Device;
using platform::SystemScreen;

bool MiscellaneousHelper::HasNetworkConnection() {
    return Device::Current().IsNetworkReachable();
}

bool MiscellaneousHelper::IsPackageInstalled(std::string_view package) {
    return Device::Current().IsAppInstalled(package);
}

// The arguments change places on the way: OpenMail takes the address first. Both are string views,
// so the compiler would not notice a mix-up.
void MiscellaneousHelper::ContactUS(std::string_view gameName, std::string_view email) {
    Device::Current().OpenMail(email, gameName);
}

std::string MiscellaneousHelper::EmojiDecoder(std::string_view encoded) {
    return platform::PercentDecode(encoded);
}

void MiscellaneousHelper::CopyTextToClipboard(const std::string& textToCopy) {
    Device::Current().CopyToClipboard(textToCopy);
}

// The comparison is exact, so a code other than "sr", such as "hr", gives "Engleski".
std::string MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames() {
    return Device::Current().LanguageCode() == "sr" ? "Srpski" : "Engleski";
}

int MiscellaneousHelper::ReturnDeviceVolumeLevel() {
    return Device::Current().VolumeLevel();
}

void MiscellaneousHelper::OpenSettingsWifi() {
    Device::Current().OpenSystemScreen(SystemScreen::Wifi);
}

void MiscellaneousHelper::OpenSettingsMicrophone() {
    Device::Current().OpenSystemScreen(SystemScreen::Microphone);
}

void MiscellaneousHelper::OpenSettingsCamera() {
    Device::Current().OpenSystemScreen(SystemScreen::Camera);
}

void MiscellaneousHelper::OpenSettingsExternalStorage() {
    Device::Current().OpenSystemScreen(SystemScreen::Storage);
}

void MiscellaneousHelper::OpenAdsSettings() {
    Device::Current().OpenSystemScreen(SystemScreen::Ads);
}

void MiscellaneousHelper::ShowToastMessage(std::string_view message) {
    Device::Current().ShowToast(message);
}

void MiscellaneousHelper::MoveAppToBackground() {
    Device::Current().OpenSystemScreen(SystemScreen::Home);
}

}  // namespace framework
