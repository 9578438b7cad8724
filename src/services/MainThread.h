#pragma once

#include <functional>

namespace platform {
class AdService;
}

namespace services {

/// The ad service's main-thread queue. Make one on the main thread; any thread may then post through it.
class MainThread {
public:
    MainThread();

    /// Actions run in order, once the ad service is initialized. One that throws is logged and abandoned.
    void Post(std::function<void()> action) const;

private:
    platform::AdService* service;
};

}  // namespace services
