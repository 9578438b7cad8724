/*
 * Holds web requests back until Update, which passes them to the test's own handler or fails them,
 * and records opened links.
 */
#include "platform/SimulatedDevice.h"

namespace platform {

SimulatedDevice::SimulatedDevice(const std::filesystem::path& dataFolder,
                                 PreferenceStore::TroubleHandler onTrouble)
    : preferences(dataFolder, std::move(onTrouble)), folder(dataFolder) {}

const std::filesystem::path& SimulatedDevice::DataFolder() {
    // Runs once at most, as the folder then has a name.
    if (folder.empty()) folder = temporaryFolder.emplace().Path();
    return folder;
}

void SimulatedDevice::HttpGet(const std::string& url, HttpCallback onDone) {
    requestedUrls.push_back(url);
    requests.emplace_back(url, std::move(onDone));
}

void SimulatedDevice::Update() {
    // The queue is emptied before any callback runs, so a request made inside one waits for the
    // next Update.
    for (auto& [url, onDone] : std::exchange(requests, {})) {
        if (web && networkReachable) {
            web(url, std::move(onDone));
        } else {
            onDone(HttpResponse::Failure("Could not reach the server"));
        }
    }
}

bool SimulatedDevice::Launch(const std::string& url) {
    openedLinks.push_back(url);
    return true;
}

}  // namespace platform
