#pragma once

#include <string>

#include "framework/assets/ItemCache.h"

namespace framework {

/// The base of the loaders that show one object at a time out of a cache of their own. An empty path stands
/// for an id that has no address.
class DynamicHelper : public Component {
public:
    /// False from ActivateObject until its object is shown.
    bool assetLoaded = false;

protected:
    /// Hides every cached object and shows this one, so one that was shown is disabled and enabled again.
    /// While it has to be loaded first, and if that fails, the others stay as they are.
    void ActivateObject(const std::string& path, Handle<Object> parent, ItemCache& cache, ItemId id);
    /// Shows the object once it is loaded, without hiding the others.
    static void LoadObjectsOnSceneStart(const std::string& path, Handle<Object> parent, ItemCache& cache,
                                        ItemId id);
    static void PreloadObjectsOnRequest(const std::string& path, Handle<Object> parent, ItemCache& cache,
                                        ItemId id);

    static void DeactivateAll(const ItemCache& cache);
    /// Does nothing for an id that is not cached.
    static void DeactivateObject(const ItemCache& cache, ItemId id);

    /// Both answer at once for a cached id and for an empty path. Only the first is a counted load.
    static void LoadAtPath(const std::string& path, Handle<Object> parent, ItemCache& cache, ItemId id,
                           AddressableLoadedDelegate callback);
    static void PreloadAtPath(const std::string& path, Handle<Object> parent, ItemCache& cache, ItemId id,
                              AddressableLoadedDelegate callback);
    static void DownloadAtPath(const std::string& path, Handle<Object> parent);
};

}  // namespace framework
