#pragma once

#include <string>
#include <vector>

#include "framework/ui/Dialog.h"
#include "progression/ShopChannels.h"
#include "services/config/RemoteConfigBridge.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace progression {

/// Sells diamonds for money, coins for diamonds, and one pack of coins in each opening for a video. Its
/// special offers are held hidden in the content: nothing shows, prices, times or sells them.
class ShopDialog : public Dialog, public ShopChannels {
public:
    /// The diamond pack that a button shows, by its place in the store's list.
    enum class InAppType { InApp_0, InApp_1, InApp_2, InApp_3, InApp_4, InApp_5 };
    /// How the content labels its coin packs; the shop itself goes by their position.
    enum class CoinPacksType {
        CoinsPack_1,
        CoinsPack_2,
        CoinsPack_3,
        CoinsPack_4,
        CoinsPack_5,
        CoinsPack_Video
    };
    enum class ShopSpecialOfferType { DoubleCoinsMiniGames, DecorItem, DressUpItem, ThreeItems };

    struct InAppButton {
        static void Describe(Schema<InAppButton>& schema);

        /// A label for the content's reader.
        std::string inAppName;
        InAppType inAppType{};
        Handle<Text> priceTXT;
        Handle<Text> valueTXT;
    };

    /// The pack at position 0 is the video's, and has no price. Only the two texts are used: the amounts
    /// come from the remote record, and the rest are labels for the content's reader.
    struct CoinPacks {
        static void Describe(Schema<CoinPacks>& schema);

        std::string coinsPackName;
        CoinPacksType coinsPackType{};
        Handle<Text> coinsPackPriceTXT;
        Handle<Text> coinsPackValueTXT;
        int price = 0;
        int value = 0;
    };

    /// An offer entry of the content. It keeps the visibility the content gives it.
    struct ShopSpecialOffer {
        static void Describe(Schema<ShopSpecialOffer>& schema);

        std::string specialOfferName;
        ShopSpecialOfferType shopSpecialOfferType{};
        Handle<Text> specialOfferPriceTXT;
        Handle<Text> specialOfferTimerTXT;
        Handle<Object> specialOfferHolder;
        bool isBought = false;
    };

    ShopDialog() : Dialog(DialogReferenceId::ShopDialog) {}

    static void Describe(Schema<ShopDialog>& schema);

    /// What `BuyInApp_0` to `BuyInApp_5` do for their pack.
    void BuyInApp(InAppType pack);
    void BuyCoinPack(int packId);
    void PlayShopVideoForCoins();
    /// The buy button of the mini-game offer. Offers are sold to no one, so it changes nothing.
    void BuySpecialOfferMiniGamesDoubleRewards() const {}
    void CloseShopDialog();

private:
    void OnEnable() override;
    void OnBackKey() override { CloseShopDialog(); }
    void OnDisable() override { videoShopForCoinsWatchedEvent.Clear(); }

    void ShowDiamondPacks() const;
    void ShowCoinPacks() const;
    void WatchedShopVideoForCoins();
    const services::RemoteConfigBridge::SoftCurrency& CoinPack(int packId) const;

    std::vector<InAppButton> inAppButtons;
    std::vector<CoinPacks> coinPacks;
    std::vector<ShopSpecialOffer> shopSpecialOffers;
    Handle<Object> videoAdsButtonObj;
    Handle<ScrollView> scrollRect;
    /// The store's record, as it stood when the shop opened.
    services::RemoteConfigBridge::ShopCurrencyData economyRCData;
};

}  // namespace progression
