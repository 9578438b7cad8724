/*
 * Turns a finished video into the event of the feature that offered it. The placement in the ad's
 * description picks a channel, and raising that channel is all that happens here; whoever listens
 * does the rest.
 */
#include "services/ads/RewardedVideoAdController.h"

#include "engine/assets/ComponentRegistration.h"
#include "framework/scenes/SceneManager.h"
#include "house/bathroom/BathroomChannels.h"
#include "house/bathroom/SinkChannels.h"
#include "house/kitchen/FoodShopChannels.h"
#include "minigames/framework/MiniGamesContinueChannels.h"
#include "minigames/framework/MiniGamesGameOverChannels.h"
#include "progression/DailyRewardsChannels.h"
#include "progression/EnergyPotionChannels.h"
#include "progression/LevelUpChannels.h"
#include "progression/ShopChannels.h"
#include "services/ads/RewardedPresentChannels.h"
#include "timetravel/rewards/WorldRewardsChannels.h"
#include "timetravel/worlds/WorldItemsChannels.h"

namespace services {
namespace {

const ComponentRegistration<RewardedVideoAdController> registration;

// Returns null for a placement that has no channel in this table, and the caller then raises
// nothing. A new rewarded placement therefore needs its own case. The channels are static members,
// so the pointers stay valid.
const Channel<>* RewardChannelOf(AdPlacement placement) {
    using enum AdPlacement;
    switch (placement) {
        case RewardedPresent: return &RewardedPresentChannels::presentVideoWatchedEvent;
        case RewardedDailyOffer: return &progression::DailyRewardsChannels::dailyVideoWatchedEvent;
        case RewardedSpecAnimations: return &timetravel::WorldItemsChannels::specAnimationVideoWatchedEvent;
        case RewardedFoodItem: return &house::FoodShopChannels::videoForFoodWatchedEvent;
        case RewardedToothbrush: return &house::SinkChannels::watchedVideoForToothbrushEvent;
        case RewardedBathSoap: return &house::BathroomChannels::videoForSoapWatchedEvent;
        case RewardedPotions: return &progression::EnergyPotionChannels::videoWatchedRewardUserEvent;
        case RewardedShopCurrency: return &progression::ShopChannels::videoShopForCoinsWatchedEvent;
        case RewardedMiniGameGameOver:
            return &minigames::MiniGamesGameOverChannels::videoWatchedRewardUserEvent;
        // One placement serves two features. The scene that is active when the video ends decides
        // between them: the level-up in the main scene, the time travel rewards in any other.
        case RewardedLvlUpDoubleReward:
            return SceneManager::IsActive(SceneReferenceId::Main_Scene)
                       ? &progression::LevelUpChannels::videoForDoubleRewardWatchedEvent
                       : &timetravel::WorldRewardsChannels::timeTravelRewardsVideoWatchedEvent;
        // A revive can be offered through either of two placements, and both end in the same
        // event.
        case InterstitialRewardedMiniGameRevive_rwi:
        case InterstitialRewardedMiniGameRevive_rwv:
            return &minigames::MiniGamesContinueChannels::interstitialVideoForReviveEvent;
        default: return nullptr;
    }
}

}  // namespace

void RewardedVideoAdController::VideoWatchedRewardUser(const GameAdInfo& gameAdInfo) const {
    if (const Channel<>* channel = RewardChannelOf(gameAdInfo.adPlacement)) channel->Raise();
}

}  // namespace services
