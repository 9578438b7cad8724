#include "platform/services/LocalServices.h"

#include "platform/Device.h"

namespace platform {

LocalServices& LocalServices::Current() {
    return Device::Current().Services();
}

LocalServices::LocalServices(const std::filesystem::path& dataFolder, bool startsInLockstep)
    : lockstep(startsInLockstep), analytics(thread, dataFolder), attribution(thread, dataFolder) {}

LocalServices::~LocalServices() {
    // The last events are still to be written, and no job may outlive the service it belongs to.
    analytics.line.Update(0);
    attribution.line.Update(0);
    thread.Settle();
}

void LocalServices::Update(float seconds) {
    // What answers on the main thread goes first, so that in lockstep it never runs beside the other thread.
    consent.line.Update(seconds);
    purchases.line.Update(seconds);
    ads.ServeMainThreadQueue();

    for (ServiceLine* line : {&ads.line, &analytics.line, &attribution.line, &remoteConfig.line}) {
        line->Update(seconds);
        if (lockstep) thread.Settle();
    }
}

}  // namespace platform
