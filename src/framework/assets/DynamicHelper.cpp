/*
 * Gives controllers a common way to show, preload and hide cached items. A request is answered
 * from the cache when it can be, and otherwise goes to the AddressableManager, which fills the
 * cache before it runs the callback. The callbacks hold the cache by reference, so it must live as
 * long as the helper that owns it.
 */
#include "framework/assets/DynamicHelper.h"

#include "framework/assets/AddressableManager.h"

namespace framework {

void DynamicHelper::ActivateObject(const std::string& path, Handle<Object> parent, ItemCache& cache,
                                   ItemId id) {
    // Stays false if the load fails. For a cached item it is true again before this call returns.
    assetLoaded = false;
    LoadAtPath(path, parent, cache, id, [this, &cache, id](bool success) {
        if (!success) return;
        // Hiding waits for the success of the load, so a failure leaves the present item on show.
        DeactivateAll(cache);
        cache.Find(id)->Activate();
        assetLoaded = true;
    });
}

// Hides nothing, unlike ActivateObject, so several scene-start items can be shown together.
void DynamicHelper::LoadObjectsOnSceneStart(const std::string& path, Handle<Object> parent, ItemCache& cache,
                                            ItemId id) {
    LoadAtPath(path, parent, cache, id, [&cache, id](bool success) {
        if (success) cache.Find(id)->Activate();
    });
}

void DynamicHelper::PreloadObjectsOnRequest(const std::string& path, Handle<Object> parent, ItemCache& cache,
                                            ItemId id) {
    PreloadAtPath(path, parent, cache, id, [](bool /*success*/) {});
}

void DynamicHelper::DeactivateAll(const ItemCache& cache) {
    for (const auto& [id, item] : cache.All()) {
        // The cache may still list an item whose object is gone.
        if (item) item->Deactivate();
    }
}

void DynamicHelper::DeactivateObject(const ItemCache& cache, ItemId id) {
    if (const Handle<StateController> item = cache.Find(id)) item->Deactivate();
}

void DynamicHelper::LoadAtPath(const std::string& path, Handle<Object> parent, ItemCache& cache, ItemId id,
                               AddressableLoadedDelegate callback) {
    // The answer comes inside the call here: true for a cached id, false for an empty path. Such a
    // request does not reach the manager, so it does not lower the count of required assets.
    if (cache.Contains(id) || path.empty()) {
        callback(cache.Contains(id));
    } else {
        AddressableManager::Instance()->LoadAddressableItems(path, parent, cache, id, std::move(callback));
    }
}

void DynamicHelper::PreloadAtPath(const std::string& path, Handle<Object> parent, ItemCache& cache, ItemId id,
                                  AddressableLoadedDelegate callback) {
    if (cache.Contains(id) || path.empty()) {
        callback(cache.Contains(id));
    } else {
        AddressableManager::Instance()->PreloadAddressableItems(path, parent, cache, id, std::move(callback));
    }
}

// Fills no cache, so a later LoadAtPath for the same path still makes its own request.
void DynamicHelper::DownloadAtPath(const std::string& path, Handle<Object> parent) {
    AddressableManager::Instance()->DownoadSwingfallLevels(path, parent);
}

}  // namespace framework
