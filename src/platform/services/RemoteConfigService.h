#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

/// A service whose values can replace built-in ones. Any thread may call it. It answers on a worker thread,
/// and answers the same whether or not it succeeded. Booleans are the texts "true" and "false".
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(Values defaults, std::function<void()> onDone) = 0;
    virtual void FetchAndActivate(std::function<void()> onDone) = 0;
    /// The fetched value, else the default, else an empty text.
    virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace platform
