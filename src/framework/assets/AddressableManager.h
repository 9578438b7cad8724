#pragma once

#include <string>
#include <vector>

#include "framework/assets/ItemCache.h"
#include "framework/audio/AudioSourceCache.h"
#include "framework/audio/MusicList.h"
#include "framework/audio/SoundList.h"
#include "framework/core/Singleton.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

namespace framework {

/// Loads content by address into its owners' caches, and covers a new scene with the progress loader until
/// as many loads as that scene requires have come in. One lives for the whole run.
class AddressableManager : public Singleton<AddressableManager> {
public:
    /// Raised when a scene's required assets are in and the loader has closed.
    static inline Channel<> itemsLoadedEvent;

    static void Describe(Schema<AddressableManager>& schema);
    static int NumberOfAssetsToLoadPerScene(SceneReferenceId scene);
    /// Of the active scene.
    static int NumberOfAssetsToLoadPerScene();
    /// Whether the loader covers the scene, which then takes neither taps nor the back key.
    static bool IsLoaderOpen();

    /// Arms the loader with the count of the scene that has just become the active one.
    void GetRequiredAssetsOnSceneStart();

    /// These two count towards the scene's required assets, whether they succeed or fail. A load never ends
    /// inside the call, and reports nothing once its parent or its cache is gone.
    void LoadAddressableItems(const std::string& addressablePath, Handle<Object> parent,
                              ItemCache& availableItems, ItemId itemReferenceId,
                              AddressableLoadedDelegate itemLoaded);
    void LoadDecorAddressableItems(const std::string& addressablePath, Handle<Object> parent,
                                   DecorCache& availableItems, EditableAssetClass itemReferenceId,
                                   AddressableLoadedDelegate itemLoaded);
    /// Not counted.
    void PreloadAddressableItems(const std::string& addressablePath, Handle<Object> parent,
                                 ItemCache& availableItems, ItemId itemReferenceId,
                                 AddressableLoadedDelegate itemLoaded);
    /// These two bring content in ahead of its use, as a copy that is neither cached nor counted.
    void DownloadDecorItems(const std::string& addressablePath, Handle<Object> parent);
    void DownoadSwingfallLevels(const std::string& addressablePath, Handle<Object> parent);

    void LoadAndPlaySound(const std::string& addressablePath, Handle<Object> parent,
                          AudioSourceCache<SoundList>& availableItems, SoundList itemReferenceId,
                          float soundVolume, bool loop);
    void LoadAndPlayMusic(const std::string& addressablePath, Handle<Object> parent,
                          AudioSourceCache<MusicList>& availableItems, MusicList itemReferenceId,
                          float musicVolume, bool loop);

    /// The art chosen for the coming loading.
    int LoaderObjIndex() const { return loaderObjIndex; }
    /// Below zero when more counted loads have come in than the scene requires.
    int ItemsToLoadOnSceneStart() const { return itemsToLoadOnSceneStart; }

    /// False until the first scene has been armed; the scene-start loads wait for it.
    bool allowLoadingAssets = false;
    /// The loader's bar is moving, or the loader is closing.
    bool addressablesIsLoading = false;

private:
    struct SourceSettings {
        std::string address;
        Handle<Object> parent;
        float volume;
        bool loop;
    };

    void OnWake() override;
    void OnFirstFrame() override;

    template <class Key>
    void Request(const std::string& address, Handle<Object> parent, BasicItemCache<Key>& cache, Key key,
                 AddressableLoadedDelegate itemLoaded, bool counted);
    template <class Key>
    Sequence Load(std::string address, Handle<Object> parent, Handle<BasicItemCache<Key>> cache, Key key);
    template <class Id>
    Sequence LoadAndPlay(SourceSettings settings, Handle<AudioSourceCache<Id>> cache, Id id);

    void ChooseLoaderArt();
    void ResetLoader();
    void HideLoader();
    void CountLoad();
    void StartProgress(float percent);
    Sequence MoveProgress(float percent, Handle<UiRect> bar);
    Sequence TurnOffLoader();
    void PlayMusicTheme();

    std::vector<Handle<Object>> loaderObjs;
    std::vector<Handle<Text>> progressTXT;
    std::vector<Handle<UiRect>> fillImage;
    std::vector<Handle<Object>> downloadingAdditionalDataObjs;

    Handle<Object> loaderObj;
    int loaderObjIndex = 0;
    Handle<Text> progressText;
    SequenceHandle progressStep;
    SequenceHandle closing;
    /// The width of the bar.
    float currentProgress = 0;

    bool onSceneStartAssets = false;
    int itemsToLoadOnSceneStart = 0;
    int loadingCounter = 0;
    bool endLoading = false;
    int mainMusicCounter = 0;
};

}  // namespace framework
