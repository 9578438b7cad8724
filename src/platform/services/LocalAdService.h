#pragma once

#include "platform/services/AdService.h"
#include "platform/services/ServiceLine.h"

#include <optional>

namespace platform {

/// Stands in for an advertising service. It only keeps the score: whoever draws the placeholder ads reads
/// what is showing from it and tells it what the player did. Apart from the queue, it is for the main thread.
class LocalAdService : public AdService {
public:
    static constexpr float bannerHeight = 100;

    explicit LocalAdService(ServiceThread& thread) : line(&thread) {}

    void SetAudience(AdAudience audience) override;
    void Initialize() override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback onDone) override;
    std::string TestUnitId(AdFormat format) const override;
    void RunOnMainThread(std::function<void()> action) override;

    bool IsBannerShowing() const { return banner != nullptr; }
    std::optional<AdFormat> FullScreenFormat() const;
    void ClickBanner();
    void ClickFullScreen();
    /// A rewarded ad pays only if it was watched to its end.
    void CloseFullScreen(bool watchedToEnd);

    void ServeMainThreadQueue();

    ServiceLine line;
    /// What each showing claims to have earned. Nobody pays for a placeholder.
    std::int64_t revenueMicros = 0;

private:
    class LocalAd;

    void ShowBanner(const std::shared_ptr<LocalAd>& ad);
    void ShowFullScreen(const std::shared_ptr<LocalAd>& ad);
    void Click(const std::shared_ptr<LocalAd>& ad);

    ServiceLine mainThreadQueue;
    bool initialized = false;
    std::shared_ptr<LocalAd> banner;
    std::shared_ptr<LocalAd> fullScreen;
};

}  // namespace platform
