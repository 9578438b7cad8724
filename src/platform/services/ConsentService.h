#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// These devices count as being in the European Economic Area, wherever they are.
    std::vector<std::string> testDevicesInEea;
};

/// The part of the advertising service that asks for the player's consent. It answers on the main thread.
class ConsentService {
public:
    /// The error is empty when all went well.
    using Callback = std::function<void(const std::string& error)>;

    virtual ~ConsentService() = default;

    virtual void RequestUpdate(const ConsentRequest& request, Callback onDone) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Callback onDone) = 0;
    /// Shows the form loaded last, and uses it up. The callback runs when the player has answered.
    virtual void ShowForm(Callback onDone) = 0;
};

}  // namespace platform
