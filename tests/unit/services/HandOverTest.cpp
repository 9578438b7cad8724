/*
 * Checks the passage of events and answers between the frame loop and the services' thread when
 * the two are not kept in step. Since the timing differs from run to run, the tests step frames
 * until a condition holds and then compare complete results, such as the full list of events or
 * the number of rewards.
 */
#include <thread>

#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedPresentChannels.h"

namespace services {
namespace {

/// Lets the services' thread run beside the frames, as it does in the game. These tests are at their
/// sharpest under ThreadSanitizer.
class HandOverTest : public ServicesTest {
protected:
    HandOverTest() { outside.lockstep = false; }

    // The condition is tested once before each frame, so it may also do work, as the analytics
    // test does. An exception after a minute fails the test where a lost answer would otherwise
    // hang it.
    static void StepUntil(const std::function<bool()>& condition) {
        const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUpAt)
                throw std::runtime_error("The service never answered");
            Application::Step();
            std::this_thread::yield();
        }
    }
};

TEST_F(HandOverTest, NoEventIsLostRepeatedOrOvertakenWhileAnalyticsStarts) {
    const RequestLog events(outside.analytics.line);
    // StartServices would let frames pass before the first event is logged. Building the two parts
    // by hand lets the logging begin while analytics is still starting.
    Build("AnalyticsManager:");
    Build("from: services/Services");
    std::vector<std::string> logged;
    StepUntil([&] {
        for (int count = 0; count < 20; ++count) {
            logged.push_back(std::to_string(logged.size()));
            Analytics().LogGameplaySwingfall(0, logged.back());
        }
        // This switch turns false once the remote settings have arrived, so events are logged on
        // both sides of that moment.
        return !AnalyticsManager::RemoteConfig().Return_force_update();
    });
    EXPECT_EQ(events.Values("gameplay_Swingfall", "level_progress"), logged);
}

TEST_F(HandOverTest, AnAdShownTheMomentItIsLoadedPaysOnce) {
    constexpr int videos = 100;
    StartServices();
    AdsManager& ads = *AdsManager::Instance();
    const GameAdInfo video = GameAds::RewardedPresent();
    int rewards = 0;
    RewardedPresentChannels::presentVideoWatchedEvent.Add(&ads, [&] { ++rewards; });

    // The one explicit load. Later rounds rely on the manager loading the video again after it
    // closes.
    ads.LoadAd(video);
    for (int count = 0; count < videos; ++count) {
        StepUntil([&] { return ads.IsAdLoaded(video); });
        ads.ShowAd(video);
        StepUntil([&] { return outside.ads.FullScreenFormat().has_value(); });
        outside.ads.CloseFullScreen(true);
    }
    // The reward is announced before the next load begins, so once the ad is loaded again the last
    // reward has been counted.
    StepUntil([&] { return ads.IsAdLoaded(video); });
    EXPECT_EQ(rewards, videos);
}

}  // namespace
}  // namespace services
