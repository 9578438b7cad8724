#pragma once

#include <functional>

namespace services {

enum class AdState { NotLoaded = 1, InProcessOfLoading, Loaded, Expired, PresentedToUser, Closed, Destroyed };

/// Hears, on the main thread, whether an ad opened. A reward never comes this way.
using AdShownWithSuccess = std::function<void(bool success)>;

}  // namespace services
