#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, AdaptiveBanner };

/// What every later ad request says about the player.
struct AdAudience {
    enum class Rating { Any, PG, T };

    bool childDirected = false;
    Rating maxContentRating = Rating::Any;
};

/// What a loaded ad reports, on the service's thread. A full-screen ad goes opened, paid, reward, closed.
struct AdNotices {
    std::function<void()> opened;
    std::function<void()> failedToShow;
    /// In millionths of a US dollar.
    std::function<void(std::int64_t micros, const std::string& mediationAdapter)> paid;
    std::function<void()> clicked;
    std::function<void()> rewardEarned;
    std::function<void()> closed;
};

/// One ad. A full-screen ad can be shown once; a banner sits at the top of the screen until it is hidden.
class Ad {
public:
    virtual ~Ad() = default;

    /// Call it before the ad is shown.
    virtual void Subscribe(AdNotices notices) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    /// In screen pixels; only a banner has one.
    virtual float Height() const = 0;
};

/// An advertising service.
class AdService {
public:
    /// Runs on the service's thread, with none when the load failed.
    using LoadCallback = std::function<void(const std::shared_ptr<Ad>&)>;

    virtual ~AdService() = default;

    virtual void SetAudience(AdAudience audience) = 0;
    virtual void Initialize() = 0;
    /// A loaded ad is hidden until it is shown.
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback onDone) = 0;
    virtual std::string TestUnitId(AdFormat format) const = 0;

    /// Takes actions from any thread at any time, and runs them in order once the service is initialized.
    virtual void RunOnMainThread(std::function<void()> action) = 0;
};

}  // namespace platform
