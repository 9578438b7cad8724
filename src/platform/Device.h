#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/HttpResponse.h"

namespace platform {

class LocalServices;
class PreferenceStore;

/// A phone's home screen and pages of its settings.
enum class SystemScreen { Home, Wifi, Microphone, Camera, Storage, Ads };

/// Everything the game asks of the machine it runs on. The device made last is the current one for as long as
/// it lives: DesktopDevice in the game, SimulatedDevice in play scripts and tests.
class Device {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Where nobody has made a device, this is a simulated one that lasts as long as the program.
    static Device& Current();

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    virtual PreferenceStore& Preferences() = 0;
    /// The player's own folder, which holds the save and whatever else the game keeps.
    virtual const std::filesystem::path& DataFolder() = 0;

    /// The device clock, in UTC. The player can set it back and forth.
    virtual TimePoint Now() const = 0;
    /// Local time minus UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;

    /// Such as "de_DE" or "de"; empty when unknown.
    virtual std::string Locale() const = 0;
    /// The "de" of "de_DE".
    std::string LanguageCode() const;

    virtual bool IsNetworkReachable() const = 0;
    /// The callback runs on the main thread in a later frame, so it must check that its owner still lives.
    virtual void HttpGet(const std::string& url, HttpCallback onDone) = 0;

    /// Opens an http, https or mailto link in the player's own program. Anything else is refused.
    bool OpenLink(const std::string& url);
    bool OpenMail(std::string_view address, std::string_view subject);
    virtual void CopyToClipboard(const std::string& text) = 0;
    /// Outside the game's window.
    virtual void ShowNotification(const std::string& title, const std::string& body) = 0;

    /// The stand-ins for the outside services, which start when they are first asked for.
    LocalServices& Services();
    /// Called before each frame, and with `outOfSight` in place of frames while the game is minimised.
    void UpdateServices(float seconds, bool outOfSight);

    /// What only a phone can answer. Elsewhere there are no apps, no volume, no such screens and no toasts.
    virtual bool IsAppInstalled(std::string_view /*package*/) const { return false; }
    virtual int VolumeLevel() const { return 0; }
    virtual int ApiLevel() const { return 0; }
    virtual void OpenSystemScreen(SystemScreen /*screen*/) {}
    virtual void ShowToast(std::string_view /*message*/) {}

    /// Asks for the game to end properly after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Called before each frame, to hand over the answers that have arrived.
    virtual void Update() = 0;

protected:
    Device();

    virtual bool Launch(const std::string& url) = 0;
    /// Whether each frame waits for the services' thread, so that runs repeat exactly.
    virtual bool KeepsServicesInLockstep() const = 0;

private:
    std::unique_ptr<LocalServices> services;
    bool quitRequested = false;
};

}  // namespace platform
