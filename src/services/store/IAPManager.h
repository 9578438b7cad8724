#pragma once

#include "framework/core/Singleton.h"
#include "services/config/RemoteConfigBridge.h"

#include <array>
#include <string>

namespace platform {
struct Product;
struct Purchase;
enum class PurchaseAnswer;
}  // namespace platform

namespace services {

/// Sells the six diamond packs through the store, and pays each purchase into the wallet exactly once. It
/// lives for the whole run, and opens the store when the main scene first comes.
class IAPManager : public Singleton<IAPManager> {
public:
    static constexpr int packCount = 6;

    /// The shop's record, from the first main scene on.
    static inline RemoteConfigBridge::ShopCurrencyData economyRCData;

    void BuyConsumable(const std::string& productID);

    /// The product id of a pack.
    const std::string& GetInAppName(int index) const { return packs.at(index).productId; }
    /// The diamonds in a pack.
    int GetInAppValue(int index) const { return packs.at(index).diamonds; }
    /// Empty until the store is ready.
    const std::string& GetLocalizedPrice(int index) const { return packs.at(index).priceText; }
    /// -1 for a product that is no pack.
    int ReturnDiamondsByProductID(const std::string& productID) const;
    bool IsInitialized() const { return storeIsReady; }

private:
    struct Pack {
        std::string productId;
        int diamonds = 0;
        std::string priceText;
    };

    void OnFirstFrame() override;

    Sequence OpenStoreInMainScene();
    void GetShopDataFromRC();
    void InitializePurchasing();
    void OnInitialized();
    void GetPrices();
    platform::PurchaseAnswer ProcessPurchase(const platform::Purchase& purchase);
    void Grant(const platform::Purchase& purchase);

    std::array<Pack, packCount> packs = {{{"pibbo_money_pack_0", 10, {}},
                                          {"pibbo_money_pack_1", 30, {}},
                                          {"pibbo_money_pack_2", 60, {}},
                                          {"pibbo_money_pack_3", 140, {}},
                                          {"pibbo_money_pack_4", 350, {}},
                                          {"pibbo_money_pack_5", 1000, {}}}};
    bool storeIsReady = false;
};

}  // namespace services
