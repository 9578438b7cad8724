/*
 * Swaps the shown variant of a room part once the wanted one is at hand. ActivateObject notes the
 * request, LoadAtPath answers through a callback, and the callback hides the part's other variants
 * and shows the new one.
 */
#include "customization/loaders/DynamicDecorHelper.h"

#include "framework/assets/AddressableManager.h"

namespace customization {

void DynamicDecorHelper::ActivateObject(const std::string& path, Handle<Object> parent, DecorCache& cache,
                                        EditableAssetClass key) {
    assetLoaded = false;
    latestRequests[PartOf(key)] = key.assetIndex;
    // The callback keeps `this` and a reference to the cache, so both must outlive the load.
    LoadAtPath(path, parent, cache, key, [this, &cache, key](bool success) {
        // If variant 1 is still loading when 2 is asked for, the latest index is 2 and the answer
        // for 1 stops here.
        if (!success || latestRequests[PartOf(key)] != key.assetIndex) return;
        DeactivateAll(cache, key);
        cache.Find(key)->Activate();
        assetLoaded = true;
    });
}

void DynamicDecorHelper::LoadAtPath(const std::string& path, Handle<Object> parent, DecorCache& cache,
                                    EditableAssetClass key, AddressableLoadedDelegate callback) {
    if (cache.Contains(key) || path.empty()) {
        // A cached key answers true even with an empty path; an empty path alone answers false.
        callback(cache.Contains(key));
    } else {
        AddressableManager::Instance()->LoadDecorAddressableItems(path, parent, cache, key,
                                                                  std::move(callback));
    }
}

void DynamicDecorHelper::PreloadAtPath(const std::string& path, Handle<Object> parent) {
    AddressableManager::Instance()->DownloadDecorItems(path, parent);
}

void DynamicDecorHelper::DeactivateAll(const DecorCache& cache, EditableAssetClass key) {
    for (const auto& [cached, variant] : cache.All()) {
        if (variant && PartOf(cached) == PartOf(key)) variant->Deactivate();
    }
}

}  // namespace customization
