/*
 * Takes the ad service's pointer once, at construction, and passes it each posted action wrapped
 * in a guard against exceptions.
 */
#include "services/MainThread.h"

#include "engine/core/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/OutsideServices.h"

namespace services {

MainThread::MainThread() : service(&platform::OutsideServices::Ads()) {}

void MainThread::Post(std::function<void()> action) const {
    service->RunOnMainThread([action = std::move(action)] { engine::Guard(action); });
}

}  // namespace services
