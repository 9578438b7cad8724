/*
 * Turns exceptions from work on assets into printed messages, and remembers them under a lock.
 */
#include "content/Mistakes.h"

#include <fmt/core.h>

void Mistakes::Try(std::string_view kind, std::string_view address, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Report(kind, address, error.what());
    }
}

void Mistakes::Report(std::string_view kind, std::string_view address, std::string_view message) {
    const std::lock_guard lock(mutex);
    // The message alone decides: the same text from a second asset is neither printed nor counted.
    if (!seen.emplace(message).second) return;
    fmt::print(stderr, "{}{}\n", message, address.empty() ? "" : fmt::format(" [{} {}]", kind, address));
}
