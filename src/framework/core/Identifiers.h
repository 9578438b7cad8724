#pragma once

#include <compare>

// The identifiers that features pass to each other. Their names are spelled in content and in saved keys,
// and some of their numbers are saved, so neither may change.

namespace framework {

/// The scenes; each is named exactly as its value.
enum class SceneReferenceId {
    Loading_Scene,
    Main_Scene,
    Preloader_Scene,
    Swingfall_Scene,
    Egypt_Scene,
    WorldSelection_Scene,
    PopIt_Scene,
    Future_Scene,
    Pirate_Scene,
    Greece_Scene,
    Stone_Scene,
    Connect4_Scene,
    GetItRight_Scene,
    RocketGame_Scene,
    WhackGame_Scene,
    TrophyRoom_Scene,
};

/// The keys of the dialog catalogue.
enum class DialogReferenceId {
    SwingfallLevelCompleted,
    SwingfallLevelSelection,
    MiniGamesGameOver,
    MiniGamesContinueDialog,
    MiniGamesQuit,
    MiniGamesListDialog,
    QuitGameDialog,
    SettingsDialog,
    LevelUpDialog,
    ShopDialog,
    LevelProgressionDialog,
    WorldRewardsDialog,
    SpecialOfferWorldsDialog,
    NoInternetDialog,
    DailyRewardDialog,
    UnlockNowOrBuyDialog,
    WakeUpCharacterDialog,
    ComingSoonDialog,
    ToTiredDialog,
    RewardsDialog,
    WatchVideoDialog,
};

/// Whether a closing dialog is hidden at once or is first given time for its closing animation.
enum class DialogDeactivation { Instant, WithDelay };

/// The keys of the screen catalogue.
enum class UserInterfaceReferenceId {
    MainGameplayUI,
    DressUpUI,
    SwingfallUI,
    DecorUI,
    FoodShopUI,
    SinkZoomZoneUI,
    WorldSelectionUI,
    WorldUI,
    PopItUI,
    MiniGamesSpaceTravelUI,
    MiniGamesConnect4UI,
    MiniGamesWhackAMoleUI,
    MiniGamesGetItRightUI,
    MainTutorialUI,
    TrophyRoomUI,
};

/// The keys of the model catalogue; they also name the room that the player is in.
enum class ModelReferenceId {
    LivingroomModel,
    BathroomModel,
    KitchenModel,
    BedroomModel,
    Egypt,
    FoodShop,
    Sink,
    WorldSelectionModel,
    Future,
    PirateShip,
    StoneAge,
    Greece,
    PopIt,
    TrophyRoomModel,
    TrophyShelfModel,
    TimeMachineModel,
};

/// The rooms that can be decorated. Kitchen and bathroom are numbered the other way round in
/// ModelReferenceId.
enum class RoomReferenceID { Livingroom, Kitchen, Bathroom, Bedroom };

/// The places where the pet takes a pose of its own. The last three are the beds of three decor themes.
enum class FeatureReferenceId {
    Shaker,
    Toilet,
    Bathtub,
    Wardrobe,
    Bed,
    Dance,
    NoFeature,
    BedUts,
    BedRoyal,
    BedMagicForest,
};

/// The worlds that the time machine visits.
enum class WorldRefId { Egypt, Future, Pirate, Greece, Stone, NoWorld };

/// What a price or a reward is counted in. The wallet holds only the first two.
enum class CurrencyType { Coins, Diamonds, Video, Free };

/// The dress-up categories.
enum class CategoryType {
    Head,
    Ring,
    Bracelet,
    Costume,
    Glasses,
    Mustaches,
    Wigs,
    Skin,
    Shoes,
    SpecialOffer,
    Null,
    Teeth,
};

/// The parts of a room that can be decorated.
enum class EditableAssetReferenceID {
    Walls,
    Floor,
    Fridge,
    Table,
    Bathtub,
    Stairs,
    Bed,
    Wardrobe,
    MusicSection,
    Null,
};

/// Names one decor variant: the entry at `assetIndex` in the list of that part of that room.
struct EditableAssetClass {
    RoomReferenceID roomReference = RoomReferenceID::Livingroom;
    EditableAssetReferenceID assetReference = EditableAssetReferenceID::Walls;
    int assetIndex = 0;

    auto operator<=>(const EditableAssetClass&) const = default;
};

enum class EditableAssetMoveType { Left, Right };

enum class MovePlateDirection { Left, Right };

enum class SwipeDirection { Up, Down, Left, Right };

/// The switches of the settings; each is saved under its name.
enum class ToggleButtonType { Music, Sound, Notifications };

/// The set of buttons that the room HUD shows.
enum class MainUIButton { Settings, Close, Decor };

}  // namespace framework
