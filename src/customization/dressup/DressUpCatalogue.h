#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Schema.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace engine {
class MeshData;
class Sprite;
}  // namespace engine

namespace services {
class RemoteConfigController;
}

namespace customization {

/// The families of saved flags. Their names begin the saved keys.
enum class SaveString { BoughtDressUpItems, SeenDressUpItems, CurrentDressUpItem };

/// How something that the pet wears looks. Neither asset is loaded before it is shown.
struct Garment {
    static void Describe(Schema<Garment>& schema);

    Asset<MeshData> dressUpItemRef;
    /// The body's texture under a skin, a costume or night clothes.
    Asset<Sprite> skingTexturePath;
    /// Hides the antenna.
    bool disableTail = false;
};

/// The content's values are what a new player has.
struct DressUpItemState {
    bool isBought = false;
    bool isSeen = false;
    /// On the pet now, if only as a preview. Never saved.
    bool isActive = false;
    /// The chosen item of its category.
    bool isCurrent = false;
};

struct DressUpEconomy {
    int unlockAtLevel = 1;
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;

    bool operator==(const DressUpEconomy&) const = default;
};

struct DressUpItem : Garment, DressUpItemState, DressUpEconomy {
    static void Describe(Schema<DressUpItem>& schema);

    /// The name of a text.
    std::string itemName;
    /// The carousel passes over it.
    bool skipItem = false;
};

/// All that the pet can wear, and what the player owns of it. Categories and items are saved by position.
struct DressUpCatalogue {
    /// The index that stands for no item at all.
    static constexpr int noItem = 1000;

    /// Its item 0 is the bare look.
    struct DressUpCategory {
        static void Describe(Schema<DressUpCategory>& schema);

        int Count() const { return static_cast<int>(dressUpItems.size()); }
        /// `index` if there is such an item, else 0.
        int Existing(int index) const { return index >= 0 && index < Count() ? index : 0; }
        DressUpItem& Item(int index) { return dressUpItems.at(Existing(index)); }
        /// Both give 0 when no item has the flag.
        int CurrentElementIndex() const;
        int ActiveElementIndex() const;
        /// Where the carousel opens: the first item not bought, else the current one.
        int StartIndex() const;
        /// The nearest item that is not skipped, going round in the direction of `step`, 1 or -1.
        int Neighbor(int index, int step) const;
        /// Sets `flag` on item `index` and clears it on the others.
        void MarkOnly(bool DressUpItemState::* flag, int index);

        CategoryType categoryType = CategoryType::Null;
        std::vector<DressUpItem> dressUpItems;
    };

    static void Describe(Schema<DressUpCatalogue>& schema);

    /// A type that is not listed stands for the first category.
    DressUpCategory& Category(CategoryType type);

    /// The very first load saves the content's own flags beforehand.
    void LoadItemsState(SaveString family);
    void SaveItemsState(SaveString family) const;
    void UnlockAndBuyAllElements();
    /// Takes over prices and levels. An item without a record keeps its own.
    void SetRCData(const services::RemoteConfigController& config);

    std::vector<DressUpCategory> categories;
    Garment pijamas;
    Garment bathrobe;
};

}  // namespace customization
