/*
 * Binds the Device interface to the real machine: short answers are given here, longer ones in the
 * source file. Web requests start in HttpGet, and their callbacks run only inside Update, on the
 * thread that calls it.
 */
#pragma once

#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/PreferenceStore.h"

namespace platform {

/// The real computer, with the player's real save.
class DesktopDevice : public Device {
public:
    /// Throws StartError when another copy of the game is running.
    DesktopDevice();

    PreferenceStore& Preferences() override { return preferences; }
    const std::filesystem::path& DataFolder() override { return folder; }
    TimePoint Now() const override;
    std::chrono::seconds UtcOffset() const override;
    std::string Locale() const override;
    bool IsNetworkReachable() const override;
    void HttpGet(const std::string& url, HttpCallback onDone) override { http.Get(url, std::move(onDone)); }
    void CopyToClipboard(const std::string& text) override;
    void ShowNotification(const std::string& title, const std::string& body) override;
    void Update() override { http.Deliver(); }

private:
    bool Launch(const std::string& url) override;
    bool KeepsServicesInLockstep() const override { return false; }

    // Must stay above `preferences`, which is built from it.
    std::filesystem::path folder;
    PreferenceStore preferences;
    // Declared last and so destroyed first: its destructor waits for the running downloads while
    // the other members still exist.
    HttpClient http;
};

}  // namespace platform
