#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

/// Prints and counts the mistakes of one run of the tool, each only once. Any thread may use it.
class Mistakes {
public:
    /// Runs `work` on an asset, and reports what it throws.
    void Try(std::string_view kind, std::string_view address, const std::function<void()>& work);
    void Report(std::string_view kind, std::string_view address, std::string_view message);

    size_t Count() const { return seen.size(); }

private:
    std::mutex mutex;
    std::set<std::string, std::less<>> seen;
};
