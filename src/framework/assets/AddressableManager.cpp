/*
 * Turns content addresses into objects held in their owners' caches, and runs the loader that
 * covers a scene until its required loads are in. GetRequiredAssetsOnSceneStart arms the count;
 * item and decor loads then pass through Request and Load, where requests for the same key share
 * one pending entry, and end in CountLoad. That moves the bar or, at zero, starts TurnOffLoader,
 * which hides the art, clears onSceneStartAssets and only then raises itemsLoadedEvent. Sounds and
 * music take a separate path through LoadAndPlay, which makes an AudioSource and does not touch
 * the count.
 */
#include "framework/assets/AddressableManager.h"

#include <algorithm>
#include <array>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/LoadRequest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/DebugLogHelper.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/MainGameplayChannels.h"
#include "services/ads/AdsChannels.h"

namespace framework {
namespace {

const ComponentRegistration<AddressableManager> registration;

/// Four rooms, two screens and the fourteen decor parts that the rooms ask for.
constexpr int mainSceneAssets = 20;
/// A model and a screen.
constexpr int otherSceneAssets = 2;

// A full bar is 100 * 6.45 = 645 wide, and closingBarWidth is passed at about 15.5%.
constexpr float barWidthPerPercent = 6.45f;
/// The last wait begins once the bar is this wide, and the bar fills up during it.
constexpr float closingBarWidth = 100;
constexpr float closingSeconds = 1;

// PlayMusicTheme goes through these in this order, one for each loader that closes.
constexpr std::array mainThemes{MusicList::Main_Theme, MusicList::MainTheme_2, MusicList::MainTheme_3};

// Gives null when no candidate is active. Candidates are dereferenced up to the first match, so
// the list must not hold null handles.
template <class T>
Handle<T> FirstShown(const std::vector<Handle<T>>& candidates) {
    const auto shown = std::ranges::find_if(
        candidates, [](const Handle<T>& candidate) { return candidate->Owner().IsActive(); });
    return shown == candidates.end() ? nullptr : *shown;
}

// Gives null both for a failed load and for an object without a StateController; the log line
// tells the two apart.
Handle<StateController> StateControllerOf(Handle<Object> loaded, const std::string& address) {
    const Handle<StateController> item = loaded ? loaded->Get<StateController>() : nullptr;
    if (!item) Log::Error("Could not load \"{}\"{}", address, loaded ? ": it has no StateController" : "");
    return item;
}

// A clip may be stored under either of two kinds, so both are looked up.
bool IsAudioClip(const std::string& address) {
    const Content& content = Content::Current();
    return content.Has(AudioClip::soundKind, address) || content.Has(AudioClip::scoreKind, address);
}

// The type of the id picks the overload, so that LoadAndPlay can stay one template for sounds and
// music.
bool IsSwitchedOn(SoundList /*sound*/) {
    return Constants::soundEnabled;
}

bool IsSwitchedOn(MusicList /*track*/) {
    return Constants::musicEnabled;
}

void PlayLoaded(AudioSource& source, SoundList /*sound*/) {
    source.Play();
}

// Music is started by its id through the AudioManager, which cross-fades it; the source made for
// it is not started here.
void PlayLoaded(AudioSource& /*source*/, MusicList track) {
    AudioManager::Instance()->PlayMusicFadeIn(track, MusicController::crossFadeSeconds, true);
}

}  // namespace

// Without a progress text or a bar, FirstShown finds nothing and StartProgress hides the loader
// instead of moving it.
void AddressableManager::Describe(Schema<AddressableManager>& schema) {
    schema.Required("loaderObjs", &AddressableManager::loaderObjs);
    schema.Field("progressTXT", &AddressableManager::progressTXT);
    schema.Field("fillImage", &AddressableManager::fillImage);
    schema.Field("downloadingAdditionalDataObjs", &AddressableManager::downloadingAdditionalDataObjs);
}

// Zero means that the scene opens without a loader. A scene with a count must request at least
// that many distinct counted items, or its loader stays up.
int AddressableManager::NumberOfAssetsToLoadPerScene(SceneReferenceId scene) {
    using enum SceneReferenceId;
    if (scene == Loading_Scene || scene == Preloader_Scene || SceneManager::IsArcadeScene(scene)) return 0;
    return scene == Main_Scene ? mainSceneAssets : otherSceneAssets;
}

int AddressableManager::NumberOfAssetsToLoadPerScene() {
    return NumberOfAssetsToLoadPerScene(SceneManager::GetActiveSceneReferenceId());
}

// The instance is checked first because this may be asked before the manager exists.
bool AddressableManager::IsLoaderOpen() {
    return HasInstance() && Current()->onSceneStartAssets;
}

// The art has to be chosen before the first scene is armed, since arming shows loaderObj at once.
void AddressableManager::OnWake() {
    Singleton::OnWake();
    ChooseLoaderArt();
}

void AddressableManager::OnFirstFrame() {
    DebugLogHelper::Log("LOAD");
    DebugLogHelper::Log("AdressablesInitialized");
}

// Resets all the state that CountLoad and the two loader sequences share. The sequences are
// stopped first: an old closing would otherwise clear onSceneStartAssets and raise
// itemsLoadedEvent for a scene that is still loading.
void AddressableManager::GetRequiredAssetsOnSceneStart() {
    DebugLogHelper::Log("Get required assets");
    // A loader that the last scene left running must not close this one's.
    progressStep.Stop();
    closing.Stop();
    endLoading = false;
    loadingCounter = 0;
    currentProgress = 0;
    itemsToLoadOnSceneStart = NumberOfAssetsToLoadPerScene();
    onSceneStartAssets = itemsToLoadOnSceneStart != 0;
    // Releases the controllers that wait to request their scene-start items. Loads counted before
    // this point would be lost when the count is set above.
    allowLoadingAssets = true;
    // The first load is a frame away, and that frame would show the bare scene.
    if (onSceneStartAssets) loaderObj->SetActive(true);
}

// While the loader is up, each call also restarts its art and stops the sounds. Decor loads count
// as well but leave the art running.
void AddressableManager::LoadAddressableItems(const std::string& addressablePath, Handle<Object> parent,
                                              ItemCache& availableItems, ItemId itemReferenceId,
                                              AddressableLoadedDelegate itemLoaded) {
    if (onSceneStartAssets) ResetLoader();
    DebugLogHelper::Log("LOAD ADDRESSABLES - " + addressablePath);
    Request(addressablePath, parent, availableItems, itemReferenceId, std::move(itemLoaded), true);
}

void AddressableManager::LoadDecorAddressableItems(const std::string& addressablePath, Handle<Object> parent,
                                                   DecorCache& availableItems,
                                                   EditableAssetClass itemReferenceId,
                                                   AddressableLoadedDelegate itemLoaded) {
    Request(addressablePath, parent, availableItems, itemReferenceId, std::move(itemLoaded), true);
}

void AddressableManager::PreloadAddressableItems(const std::string& addressablePath, Handle<Object> parent,
                                                 ItemCache& availableItems, ItemId itemReferenceId,
                                                 AddressableLoadedDelegate itemLoaded) {
    Request(addressablePath, parent, availableItems, itemReferenceId, std::move(itemLoaded), false);
}

void AddressableManager::DownloadDecorItems(const std::string& addressablePath, Handle<Object> parent) {
    DownoadSwingfallLevels(addressablePath, parent);
}

void AddressableManager::DownoadSwingfallLevels(const std::string& addressablePath, Handle<Object> parent) {
    // The request is a parameter and not a capture, because the coroutine keeps its parameters
    // alive, while captures would die with the temporary lambda at the end of this statement.
    Start([](LoadRequest request) -> Sequence { co_await request; }(LoadRequest(addressablePath, parent)));
}

// Joins a load of the same key that is still under way, or starts one. The address and parent of
// the first request are the ones used; later requests add only their callback and their wish to be
// counted. A preload that a counted request joins therefore counts, and two counted requests for
// one key count once.
template <class Key>
void AddressableManager::Request(const std::string& address, Handle<Object> parent,
                                 BasicItemCache<Key>& cache, Key key, AddressableLoadedDelegate itemLoaded,
                                 bool counted) {
    const auto [load, isFirstRequest] = cache.pending.try_emplace(key);
    load->second.counted |= counted;
    if (itemLoaded) load->second.callbacks.push_back(std::move(itemLoaded));
    if (isFirstRequest) Start(Load<Key>(address, parent, cache, key));
}

// The address is taken by value and the cache as a handle, since both are used after the wait,
// when the caller's string or the cache itself may be gone.
template <class Key>
Sequence AddressableManager::Load(std::string address, Handle<Object> parent,
                                  Handle<BasicItemCache<Key>> cache, Key key) {
    const LoadRequest request(address, parent);
    co_await request;
    if (!cache) co_return;
    // The pending entry is taken out before any callback runs, so a callback that asks for the
    // same key starts a new load and does not change the list being walked. It also goes when the
    // parent has died, which lets the key be requested again.
    const auto load = std::move(cache->pending.extract(key).mapped());
    if (!parent) co_return;

    const Handle<StateController> item = StateControllerOf(request.Result(), address);
    // An item that is already cached under the key is kept.
    if (item && !cache->Contains(key)) cache->items[key] = item;
    for (const AddressableLoadedDelegate& itemLoaded : load.callbacks) {
        Guard([&] { itemLoaded(static_cast<bool>(item)); });
    }
    // Counted after the callbacks, so that the item is activated before the loader can start to
    // close. A failed load counts too, or the loader would wait for it for good.
    if (load.counted) CountLoad();
}

void AddressableManager::LoadAndPlaySound(const std::string& addressablePath, Handle<Object> parent,
                                          AudioSourceCache<SoundList>& availableItems,
                                          SoundList itemReferenceId, float soundVolume, bool loop) {
    Start(LoadAndPlay<SoundList>({addressablePath, parent, soundVolume, loop}, availableItems,
                                 itemReferenceId));
}

void AddressableManager::LoadAndPlayMusic(const std::string& addressablePath, Handle<Object> parent,
                                          AudioSourceCache<MusicList>& availableItems,
                                          MusicList itemReferenceId, float musicVolume, bool loop) {
    Start(LoadAndPlay<MusicList>({addressablePath, parent, musicVolume, loop}, availableItems,
                                 itemReferenceId));
}

// The entry in playWhenLoaded marks a load under way. A repeated request only sets it back to true
// and leaves, so the settings of the first one hold.
template <class Id>
Sequence AddressableManager::LoadAndPlay(SourceSettings settings, Handle<AudioSourceCache<Id>> cache, Id id) {
    const bool isFirstRequest = cache->playWhenLoaded.insert_or_assign(id, true).second;
    if (!isFirstRequest) co_return;
    co_await EndOfFrame();
    if (!cache) co_return;
    // The flag is read only after the wait, so clearing it in the meantime still yields a cached
    // source, but a silent one. Taking the entry out lets a later request start afresh, even if
    // this one ends on the next line.
    const bool stillWanted = cache->playWhenLoaded.extract(id).mapped();
    if (!settings.parent || !IsAudioClip(settings.address)) co_return;

    AudioSource& source =
        Object::Create(std::string(EnumName(id)), settings.parent).template Add<AudioSource>();
    source.SetClip(Asset<AudioClip>(settings.address));
    source.SetVolume(settings.volume);
    source.SetLoop(settings.loop);
    // A source is made and cached even when its kind is switched off; it is only muted.
    source.SetMuted(!IsSwitchedOn(id));
    cache->loaded.try_emplace(id, source);
    if (stillWanted) PlayLoaded(source, id);
}

void AddressableManager::ChooseLoaderArt() {
    // The upper bound is the size of the list, and at() throws if the list is empty.
    loaderObjIndex = Random::Range(0, static_cast<int>(loaderObjs.size()));
    loaderObj = loaderObjs.at(loaderObjIndex);
}

// Leaves the count and the width of the bar alone, so progress carries on while the art starts
// over.
void AddressableManager::ResetLoader() {
    // Hiding the art is what restarts its animation.
    HideLoader();
    loaderObj->SetActive(true);
    if (SceneManager::IsActive(SceneReferenceId::Main_Scene)) {
        MainGameplayChannels::disableAllHandPointersEvent.Raise();
    }
    StopAllSounds();
}

void AddressableManager::HideLoader() {
    loaderObj->SetActive(false);
    for (const Handle<Object>& notice : downloadingAdditionalDataObjs) notice->SetActive(false);
}

// The count drops even with no loader open, which is how it gets below zero.
void AddressableManager::CountLoad() {
    --itemsToLoadOnSceneStart;
    if (!onSceneStartAssets) return;

    if (itemsToLoadOnSceneStart > 0) {
        ++loadingCounter;
        // All content is shipped with the game, so the download notice has nothing to tell.
        DebugLogHelper::Log("DOWNLOAD - 0");
        // The sum below the line stays at the scene's required number. With 20 required, the
        // fourth load gives 100 * 4 / (4 + 16) = 20%, a width of 129; with two, the first gives
        // 50%.
        StartProgress(100.0f * static_cast<float>(loadingCounter) /
                      static_cast<float>(loadingCounter + itemsToLoadOnSceneStart));
    } else {
        DebugLogHelper::Log("ADDRESSABLES ----- True");
        // More loads may come in while the loader is closing, and endLoading keeps them from
        // starting a second closing.
        if (!std::exchange(endLoading, true)) closing = Start(TurnOffLoader());
    }
}

void AddressableManager::StartProgress(float percent) {
    addressablesIsLoading = true;
    progressStep.Stop();
    // Looked up for each step, because the text and bar that are active depend on the art being
    // shown.
    progressText = FirstShown(progressTXT);
    const Handle<UiRect> bar = FirstShown(fillImage);
    if (!progressText) Log::Error("Porgress Text is not active in hierarchy!");
    if (!bar) Log::Error("Porgress Fill Image is not active in hierarchy!");

    if (progressText && bar) {
        progressStep = Start(MoveProgress(percent, bar));
    } else {
        HideLoader();
    }
}

// Takes one second and sets out from the present width, so a step that replaces an unfinished one
// does not make the bar jump.
Sequence AddressableManager::MoveProgress(float percent, Handle<UiRect> bar) {
    const float start = currentProgress;
    for (float elapsed = 0; elapsed < 1;) {
        elapsed += Time::Delta();
        currentProgress = SmoothStep(start, percent * barWidthPerPercent, elapsed);
        progressText->SetText(fmt::format("{}%", RoundToInt(currentProgress / barWidthPerPercent)));
        bar->SetSize({currentProgress, bar->Size().y});
        co_await NextFrame();
    }
}

Sequence AddressableManager::TurnOffLoader() {
    co_await EndOfFrame();
    StartProgress(100);
    // The second condition ends the wait when no text or bar was found, as the width would then
    // never grow.
    co_await Until([this] { return currentProgress >= closingBarWidth || !progressStep.IsRunning(); });
    co_await Seconds(closingSeconds);
    services::AdsChannels::logSessionStartEvent.Raise();

    // The art must be hidden before another is chosen, because HideLoader works on loaderObj and
    // would miss the old one.
    HideLoader();
    addressablesIsLoading = false;
    ChooseLoaderArt();
    if (progressText) progressText->SetText("0%");
    DebugLogHelper::Log("TUTORIAL -- LOADER FINISHED");

    // Cleared before the event, so listeners see the loader as closed and items they request do
    // not bring it back.
    onSceneStartAssets = false;
    itemsLoadedEvent.Raise();
    PlayMusicTheme();
    services::AdsChannels::showGameplayBannerEvent.Raise();
}

// Each theme is started once; after the third, closing a loader starts no music here. A sleeping
// scene plays the night sound and does not use up a theme.
void AddressableManager::PlayMusicTheme() {
    using enum SceneReferenceId;
    const SceneReferenceId scene = SceneManager::GetActiveSceneReferenceId();
    if (scene != Main_Scene && scene != WorldSelection_Scene && scene != TrophyRoom_Scene) return;

    if (Constants::isSleeping) {
        PlaySound(SoundList::Night_Click);
    } else if (mainMusicCounter < std::ssize(mainThemes)) {
        Constants::currentMusicPlaying = mainThemes.at(mainMusicCounter++);
        AudioManager::Instance()->PlayMusic(Constants::currentMusicPlaying);
    }
}

}  // namespace framework
