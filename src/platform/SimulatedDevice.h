#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/TemporaryFolder.h"

namespace platform {

/// A device whose clock, locale and network are plain fields, and which records what the game asks of it in
/// place of doing it. Making one in a test gives that test an empty save of its own.
class SimulatedDevice : public Device {
public:
    static constexpr TimePoint defaultTime =
        std::chrono::sys_days(std::chrono::year(2026) / 1 / 10) + std::chrono::hours(9);

    /// Keeps its preferences in memory, and makes a temporary data folder if it is asked for one.
    SimulatedDevice() = default;
    /// Keeps its preferences in a real file in the folder.
    SimulatedDevice(const std::filesystem::path& dataFolder, PreferenceStore::TroubleHandler onTrouble);

    PreferenceStore& Preferences() override { return preferences; }
    const std::filesystem::path& DataFolder() override;
    TimePoint Now() const override { return now; }
    std::chrono::seconds UtcOffset() const override { return utcOffset; }
    std::string Locale() const override { return locale; }
    bool IsNetworkReachable() const override { return networkReachable; }
    void HttpGet(const std::string& url, HttpCallback onDone) override;
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    void ShowNotification(const std::string& title, const std::string& body) override {
        shownNotifications.push_back(title + ": " + body);
    }
    void Update() override;

    TimePoint now = defaultTime;
    std::chrono::seconds utcOffset{0};
    std::string locale = "en_US";
    bool networkReachable = true;
    /// Takes the web requests of the frame before. Without it, or with the network off, they all fail.
    std::function<void(const std::string& url, HttpCallback onDone)> web;

    std::vector<std::string> requestedUrls;
    std::vector<std::string> openedLinks;
    std::vector<std::string> shownNotifications;
    std::string clipboard;

private:
    bool Launch(const std::string& url) override;
    bool KeepsServicesInLockstep() const override { return true; }

    PreferenceStore preferences;
    std::filesystem::path folder;
    std::optional<TemporaryFolder> temporaryFolder;
    std::vector<std::pair<std::string, HttpCallback>> requests;
};

}  // namespace platform
