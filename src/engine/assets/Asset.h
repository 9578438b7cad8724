#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Content.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Handle.h"

namespace engine {

class ReadContext;

/// A reference to shared content, loaded on first use and then kept.
///
/// `T` has a `static constexpr std::string_view kind` and `static T Load(const std::string& address)`. If it
/// also has `static T LoadInline(const Node&)`, content may write the definition in place of an address.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string fullAddress) : address(std::move(fullAddress)) {}

    /// Empty for an asset that is defined in place.
    const std::string& Address() const { return address; }
    explicit operator bool() const { return loaded || !address.empty(); }
    bool operator==(const Asset& other) const {
        return address == other.address && (!address.empty() || loaded == other.loaded);
    }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowEmptyHandle();
        if (!loaded) loaded = Cached(address, [this] { return T::Load(address); });
        return loaded.get();
    }

    void Read(const Node& node, ReadContext& /*context*/) {
        *this = {};
        if (node.IsNull() || (node.IsScalar() && node.AsString() == "none")) return;
        if constexpr (requires { T::LoadInline(node); }) {
            if (!node.IsScalar()) {
                const std::string key = node.Where() + '#' + std::to_string(node.Hash());
                loaded = Cached(key, [&node] { return T::LoadInline(node); });
                return;
            }
        }
        address = Content::Current().Resolve(T::kind, node);
    }

private:
    template <class Loader>
    static std::shared_ptr<T> Cached(const std::string& key, Loader load) {
        // Building T inside its holder lets it be a type that can be neither copied nor moved.
        struct Holder {
            explicit Holder(Loader& loader) : value(loader()) {}
            T value;
        };
        const auto make = [&load]() -> std::shared_ptr<void> {
            const auto holder = std::make_shared<Holder>(load);
            return {holder, &holder->value};
        };
        return std::static_pointer_cast<T>(
            Content::Current().Cached(std::string(TypeName<T>()) + ':' + key, make));
    }

    std::string address;
    mutable std::shared_ptr<T> loaded;
};

}  // namespace engine
