#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "framework/assets/StateController.h"
#include "framework/core/Identifiers.h"

namespace framework {

using AddressableLoadedDelegate = std::function<void(bool success)>;

/// A number or an enumerator, as the key of a loader's cache.
struct ItemId {
    ItemId(int number) : value(number) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    ItemId(Enum enumerator) : value(static_cast<int>(enumerator)) {}

    auto operator<=>(const ItemId&) const = default;

    int value;
};

/// The objects that one loader has loaded. The AddressableManager fills it; an object that has been
/// destroyed counts as not loaded.
template <class Key>
class BasicItemCache : public Tracked {
public:
    using Items = std::map<Key, Handle<StateController>>;

    /// None when the key is not loaded.
    Handle<StateController> Find(const Key& key) const {
        const auto item = items.find(key);
        return item == items.end() ? nullptr : item->second;
    }
    bool Contains(const Key& key) const { return static_cast<bool>(Find(key)); }

    /// A snapshot, safe to walk while showing and hiding changes the cache.
    Items All() const {
        Items living = items;
        std::erase_if(living, [](const auto& item) { return !item.second; });
        return living;
    }

    /// These forget objects without destroying them.
    void Remove(const Key& key) { items.erase(key); }
    void Clear() { items.clear(); }

private:
    friend class AddressableManager;

    /// A load under way, shared by all who have asked for its key.
    struct PendingLoad {
        std::vector<AddressableLoadedDelegate> callbacks;
        bool counted = false;
    };

    Items items;
    std::map<Key, PendingLoad> pending;
};

using ItemCache = BasicItemCache<ItemId>;
using DecorCache = BasicItemCache<EditableAssetClass>;

}  // namespace framework
