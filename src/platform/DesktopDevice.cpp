/*
 * Answers the game's questions about the machine through SDL, the C library and small desktop
 * programs. The constructor finds the save folder first, since the preferences open in it. Notices
 * and links go through StartProgram, so they report at most that a helper started, not that the
 * player saw anything.
 */
#include "platform/DesktopDevice.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>

#include "platform/Desktop.h"

namespace platform {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(void*)>;

std::filesystem::path FindDataFolder() {
    constexpr const char* name = "Pibbohaven";
    // SDL makes the folder as well as naming it, and the caller must free the string.
    if (const SdlOwned<char> path(SDL_GetPrefPath(nullptr, name), SDL_free); path) return path.get();

    // SDL names no folder that it cannot make. The store keeps trying this one while the game plays on.
    if (const char* dataHome = SDL_getenv("XDG_DATA_HOME")) return std::filesystem::path(dataHome) / name;
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/") / ".local/share" / name;
}

void PrintTrouble(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
}

bool LeadsOutside(const ifaddrs& entry) {
    // An interface may have no address, so this test comes before the family is read.
    if (entry.ifa_addr == nullptr || (entry.ifa_flags & IFF_LOOPBACK) != 0) return false;
    const int family = entry.ifa_addr->sa_family;
    return (entry.ifa_flags & IFF_RUNNING) != 0 && (family == AF_INET || family == AF_INET6);
}

}  // namespace

// The members are built in the order of their declaration, so `folder` is ready when `preferences`
// takes it.
DesktopDevice::DesktopDevice() : folder(FindDataFolder()), preferences(folder, PrintTrouble) {}

Device::TimePoint DesktopDevice::Now() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds DesktopDevice::UtcOffset() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    // Counts in summer time: two hours east of UTC gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::string DesktopDevice::Locale() const {
    // SDL returns the whole list as one block, so freeing its first entry frees them all. An entry
    // without a language ends the list.
    const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || first->language == nullptr) return {};
    return first->country != nullptr ? fmt::format("{}_{}", first->language, first->country)
                                     : first->language;
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // The owner keeps the head of the list, because freeifaddrs needs that and not the entry where
    // the walk stopped.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) return true;
    }
    return false;
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::ShowNotification(const std::string& title, const std::string& body) {
    ShowDesktopNotice(title, body);
}

bool DesktopDevice::Launch(const std::string& url) {
    return StartProgram({"xdg-open", url});
}

}  // namespace platform
