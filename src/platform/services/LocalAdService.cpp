#include "platform/services/LocalAdService.h"

#include "platform/Device.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array formatNames = {"interstitial", "rewarded", "rewarded-interstitial",
                                    "app-open",     "banner",   "adaptive-banner"};
constexpr std::array ratingNames = {"any", "PG", "T"};
constexpr const char* adapterName = "placeholder";

std::string NameOf(AdFormat format) {
    return formatNames.at(static_cast<std::size_t>(format));
}

template <class Notice, class... Arguments>
void Notify(const Notice& notice, const Arguments&... arguments) {
    if (notice) notice(arguments...);
}

}  // namespace

class LocalAdService::LocalAd : public Ad, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(LocalAdService& owner, AdFormat adFormat, std::string unit)
        : service(owner), format(adFormat), unitId(std::move(unit)) {}

    void Subscribe(AdNotices newNotices) override { notices = std::move(newNotices); }

    void Show() override {
        if (destroyed || (shown && !IsBanner())) return;
        service.line.Record({"show", {{"format", NameOf(format)}, {"unit", unitId}}});
        if (IsBanner())
            service.ShowBanner(shared_from_this());
        else
            service.ShowFullScreen(shared_from_this());
        shown = true;
    }

    void Hide() override {
        if (service.banner.get() == this) service.banner.reset();
    }

    void Destroy() override {
        destroyed = true;
        Hide();
    }

    float Height() const override { return IsBanner() ? bannerHeight : 0; }

    bool IsBanner() const { return format == AdFormat::Banner || format == AdFormat::AdaptiveBanner; }
    bool IsRewarded() const {
        return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    }

    LocalAdService& service;
    const AdFormat format;
    const std::string unitId;
    AdNotices notices;
    bool shown = false;
    bool destroyed = false;
};

void LocalAdService::SetAudience(AdAudience audience) {
    line.Record({"audience",
                 {{"childDirected", audience.childDirected ? "true" : "false"},
                  {"rating", ratingNames.at(static_cast<std::size_t>(audience.maxContentRating))}}});
}

void LocalAdService::Initialize() {
    line.Record({"initialize", {}});
    initialized = true;
}

void LocalAdService::Load(AdFormat format, const std::string& unitId, LoadCallback onDone) {
    line.Record({"load", {{"format", NameOf(format)}, {"unit", unitId}}});
    const bool online = Device::Current().IsNetworkReachable();
    line.Answer([this, format, unitId, online, onDone = std::move(onDone)](bool succeeded) {
        onDone(succeeded && online ? std::make_shared<LocalAd>(*this, format, unitId) : nullptr);
    });
}

std::string LocalAdService::TestUnitId(AdFormat format) const {
    return "test/" + NameOf(format);
}

void LocalAdService::RunOnMainThread(std::function<void()> action) {
    mainThreadQueue.Tell(std::move(action));
}

std::optional<AdFormat> LocalAdService::FullScreenFormat() const {
    return fullScreen ? std::optional(fullScreen->format) : std::nullopt;
}

void LocalAdService::ShowBanner(const std::shared_ptr<LocalAd>& ad) {
    banner = ad;
    if (!ad->shown)
        line.Tell([ad, micros = revenueMicros] { Notify(ad->notices.paid, micros, adapterName); });
}

void LocalAdService::ShowFullScreen(const std::shared_ptr<LocalAd>& ad) {
    const bool screenIsFree = !fullScreen;
    line.Answer([this, ad, screenIsFree, micros = revenueMicros](bool succeeded) {
        if (!succeeded || !screenIsFree) {
            Notify(ad->notices.failedToShow);
            return;
        }
        Notify(ad->notices.opened);
        Notify(ad->notices.paid, micros, adapterName);
        // Through the queue, so that the game has heard of the ad before the ad pauses it.
        RunOnMainThread([this, ad] {
            CloseFullScreen(false);
            fullScreen = ad;
        });
    });
}

void LocalAdService::ClickBanner() {
    Click(banner);
}

void LocalAdService::ClickFullScreen() {
    Click(fullScreen);
}

void LocalAdService::Click(const std::shared_ptr<LocalAd>& ad) {
    if (ad) line.Tell([ad] { Notify(ad->notices.clicked); });
}

void LocalAdService::CloseFullScreen(bool watchedToEnd) {
    if (!fullScreen) return;
    line.Tell([ad = std::exchange(fullScreen, nullptr), watchedToEnd] {
        if (watchedToEnd && ad->IsRewarded()) Notify(ad->notices.rewardEarned);
        Notify(ad->notices.closed);
    });
}

void LocalAdService::ServeMainThreadQueue() {
    if (initialized) mainThreadQueue.Update(0);
}

}  // namespace platform
