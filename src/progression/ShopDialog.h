#pragma once

#include <vector>

#include "framework/ui/Dialog.h"
#include "progression/ShopChannels.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace progression {

/// Sells diamonds for money, coins for diamonds, and one pack of coins in each opening for a video.
class ShopDialog : public Dialog, public ShopChannels {
public:
    enum class InAppType { InApp_0, InApp_1, InApp_2, InApp_3, InApp_4, InApp_5 };

    struct InAppButton {
        static void Describe(Schema<InAppButton>& schema);

        InAppType inAppType{};
        Handle<Text> priceTXT;
        Handle<Text> valueTXT;
    };

    /// The pack at position 0 is the video's, and has no price.
    struct CoinPacks {
        static void Describe(Schema<CoinPacks>& schema);

        Handle<Text> coinsPackPriceTXT;
        Handle<Text> coinsPackValueTXT;
    };

    ShopDialog() : Dialog(DialogReferenceId::ShopDialog) {}

    static void Describe(Schema<ShopDialog>& schema);

    void BuyInApp(InAppType pack);
    void BuyCoinPack(int packId);
    void PlayShopVideoForCoins();
    void CloseShopDialog();

private:
    void OnEnable() override;
    void OnBackKey() override { CloseShopDialog(); }
    void OnDisable() override { videoShopForCoinsWatchedEvent.Clear(); }

    void ShowDiamondPacks() const;
    void ShowCoinPacks() const;
    void WatchedShopVideoForCoins();

    std::vector<InAppButton> inAppButtons;
    std::vector<CoinPacks> coinPacks;
    Handle<Object> videoAdsButtonObj;
    Handle<ScrollView> scrollRect;
};

}  // namespace progression
