#pragma once

// Events carry the names of these values, so their spelling is part of the event format.

namespace services {

enum class CurrencyTypeForLog { coins, candy, both };

enum class SpendPlacementTypeForLog {
    shop,
    wardrobe,
    kitchen,
    room_decor,
    sink,
    bathtub,
    bedroom,
    to_tired_dialog,
    unlock_now_dialog,
};

enum class EarnPlacementTypeForLog {
    level_up,
    daily_reward,
    in_app,
    world_rewards,
    shop_exchange,
    mini_game
};
enum class SourceTypeForLog { rewarded, inapp, free };
enum class PlacementTypeForLog { None, shop };
enum class PurchaseStatusType { impression, started, pending, completed, failed };
enum class RevenueTypeForLog { AdRevenue, Iap, Total };

enum class SceneTypeForLog {
    Livingroom,
    Kitchen,
    Bathroom,
    Bedroom,
    Egypt,
    Greece,
    Pirate,
    StoneAge,
    Future,
    ConnectMiniGame,
    GetItRightMiniGame,
    RocketMiniGame,
    WhackAMoleMiniGame,
    Swingfall,
    None,
};

}  // namespace services
