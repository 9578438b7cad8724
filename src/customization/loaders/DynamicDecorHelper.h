#pragma once

#include <map>
#include <string>
#include <utility>

#include "framework/assets/ItemCache.h"

namespace customization {

/// The base of the decor loader: shows one variant at a time of each part of each room, out of a cache. An
/// empty path stands for a variant that has no address.
class DynamicDecorHelper : public Component {
public:
    /// False from ActivateObject until its variant is shown.
    bool assetLoaded = false;

protected:
    /// While the variant has to be loaded first, and if that fails, the one that is shown stays. A load that
    /// ends after a newer request for the same part shows nothing.
    void ActivateObject(const std::string& path, Handle<Object> parent, DecorCache& cache,
                        EditableAssetClass key);

    /// A counted load, which answers at once for a cached key and for an empty path.
    static void LoadAtPath(const std::string& path, Handle<Object> parent, DecorCache& cache,
                           EditableAssetClass key, AddressableLoadedDelegate callback);
    static void PreloadAtPath(const std::string& path, Handle<Object> parent);
    /// Hides every variant of the room and part of `key`.
    static void DeactivateAll(const DecorCache& cache, EditableAssetClass key);

private:
    using RoomPart = std::pair<RoomReferenceID, EditableAssetReferenceID>;

    static RoomPart PartOf(EditableAssetClass key) { return {key.roomReference, key.assetReference}; }

    std::map<RoomPart, int> latestRequests;
};

}  // namespace customization
