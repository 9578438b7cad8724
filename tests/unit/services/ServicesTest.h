#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "engine/app/Application.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "platform/SimulatedDevice.h"
#include "platform/services/LocalServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/WorldTest.h"

namespace services {

/// What one service has been asked.
class RequestLog {
public:
    explicit RequestLog(platform::ServiceLine& serviceLine) : line(serviceLine) {
        line.SetRecorder([this](const platform::ServiceLine::Request& request) {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
        });
    }
    ~RequestLog() { line.SetRecorder(nullptr); }

    /// One field of each request of that name, in order.
    std::vector<std::string> Values(std::string_view name, const std::string& field) const {
        const std::lock_guard lock(mutex);
        std::vector<std::string> values;
        for (const auto& request : requests) {
            if (request.name == name) values.push_back(request.fields.at(field));
        }
        return values;
    }

    std::vector<std::string> Names() const {
        const std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const auto& request : requests) names.push_back(request.name);
        return names;
    }

private:
    platform::ServiceLine& line;
    mutable std::mutex mutex;
    std::vector<platform::ServiceLine::Request> requests;
};

/// A device with an empty save, on which the services' managers can be started.
class ServicesTest : public WorldTest {
protected:
    ServicesTest() { Constants::tutorial = false; }
    ~ServicesTest() override {
        Constants::tutorial = true;
        Constants::notificationsEnabled = false;
        Constants::bannerIsActive = false;
    }

    /// `changes` overrides parts of the template that holds the managers.
    void StartServices(std::string_view changes = "") {
        Build("AnalyticsManager:");
        Build(fmt::format("from: services/Services\n{}", changes));
        Settle();
    }

    /// Gives the services the frames they need for a few answers in a row.
    static void Settle(int frames = 8) {
        for (int frame = 0; frame < frames; ++frame) Application::Step();
    }

    static AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }

    platform::SimulatedDevice device;
    platform::LocalServices& outside = device.Services();
};

}  // namespace services
