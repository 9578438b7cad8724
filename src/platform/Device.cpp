/*
 * Keeps track of the living devices and builds the shared behaviour on the virtual calls of each.
 * Services are made on first request, because a base constructor could not yet ask the derived
 * class for its folder.
 */
#include "platform/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/PercentEncoding.h"
#include "platform/SimulatedDevice.h"
#include "platform/services/LocalServices.h"

namespace platform {
namespace {

std::vector<Device*>& LivingDevices() {
    static std::vector<Device*> devices;
    return devices;
}

}  // namespace

Device& Device::Current() {
    if (!LivingDevices().empty()) return *LivingDevices().back();
    // It enters the list like any other device, so one made later takes its place as current.
    static SimulatedDevice standIn;
    return standIn;
}

Device::Device() {
    LivingDevices().push_back(this);
}

Device::~Device() {
    // Searches by value, so devices may go in any order.
    std::erase(LivingDevices(), this);
}

std::string Device::LanguageCode() const {
    const std::string locale = Locale();
    // "de_DE.UTF-8" gives "de". Without a separator the whole text stays.
    return locale.substr(0, locale.find_first_of("_-.@"));
}

LocalServices& Device::Services() {
    if (!services) services = std::make_unique<LocalServices>(DataFolder(), KeepsServicesInLockstep());
    return *services;
}

void Device::UpdateServices(float seconds, bool outOfSight) {
    if (!services) return;
    // Notices fall due even while the game is out of sight, but the other services' time stands
    // still.
    services->notifications.DeliverDue(outOfSight);
    if (!outOfSight) services->Update(seconds);
}

bool Device::OpenLink(const std::string& url) {
    constexpr std::array schemes{"https://", "http://", "mailto:"};
    const bool allowed =
        std::ranges::any_of(schemes, [&](const char* start) { return url.starts_with(start); });
    return allowed && Launch(url);
}

bool Device::OpenMail(std::string_view address, std::string_view subject) {
    return OpenLink(fmt::format("mailto:{}?subject={}", PercentEncode(address), PercentEncode(subject)));
}

}  // namespace platform
