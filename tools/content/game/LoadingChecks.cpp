/*
 * Checks that catalogue entries lead to usable templates, and that each loader waits for as many
 * loads as its scene makes. The first check reads definitions only. The second runs the game on a
 * simulated device, scene after scene in one LoaderTrial, and compares the counts afterwards.
 */
#include <algorithm>
#include <optional>

#include "engine/assets/Pipeline.h"
#include "engine/assets/Template.h"
#include "framework/assets/AddressableManager.h"
#include "framework/assets/Catalogue.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/scenes/SceneManager.h"
#include "platform/SimulatedDevice.h"

namespace framework {
namespace {

template <class Id>
void CheckEntries() {
    for (const auto& [id, entry] : Catalogue<Id>::Load().entries) {
        if (!Content::Current().Has(Template::kind, entry.adressablePath)) {
            Log::Error("The catalogue entry {} names no template: \"{}\"", EnumName(id),
                       entry.adressablePath);
            // The template cannot be opened below, so the entry gets this one error and the loop
            // moves on.
            continue;
        }
        const Node root = Asset<Template>(entry.adressablePath)->Definition();
        // A root that leaves out \"active\" counts as active, so it has to say false outright.
        if (!root.Has("StateController") || root["active"].AsBool(true)) {
            Log::Error("{} is in a catalogue, so its root needs a StateController and \"active: false\"",
                       entry.adressablePath);
        }
    }
}

bool HasScene(SceneReferenceId scene) {
    return std::ranges::any_of(Content::Current().Addresses("scene"), [scene](const std::string& address) {
        // The slash makes the whole last part of the address match: \"/Main_Scene\" does not
        // accept a scene called \"Old_Main_Scene\".
        return address.ends_with(fmt::format("/{}", EnumName(scene)));
    });
}

/// Plays the game from its start, in silence, to see what each scene really loads behind its loader.
class LoaderTrial : public Tracked {
public:
    // Mutes the log and keeps the former sink, which the destructor puts back.
    LoaderTrial() : sink(Log::SetSink([](LogLevel, std::string_view) {})) {
        PlayerPrefs::SetString(SavedKeys::tutorialComplete, "complete");
        AddressableManager::itemsLoadedEvent.Add(this, [this] { closed = true; });
        // The age gate starts the services that the rooms ask for their prices.
        World::Current().LoadScene("AgeGate_Scene");
        // One step lets the age gate run before the preloader takes its place.
        World::Current().Step();
        World::Current().LoadScene(std::string(EnumName(SceneReferenceId::Preloader_Scene)));
    }

    ~LoaderTrial() override {
        // Quits while the log is still muted and the device, a member, still exists.
        World::Current().Quit();
        Log::SetSink(sink);
    }

    // Returns the loads the scene made: what its loader requires less what was left when it
    // closed. With 5 required and 2 left, the answer is 3.
    int CountedLoads(SceneReferenceId scene) {
        closed = false;
        // The game heads for the main scene by itself.
        if (scene != SceneReferenceId::Main_Scene) SceneManager::Instance()->ActivateScene(scene);
        int stillToLoad = 0;
        // A loader that waits for loads that never come would not close, so the wait ends after
        // four seconds' worth of frames. The remainder then shows up as a count that is too low.
        for (int frame = 0; frame < patienceFrames && !closed; ++frame) {
            // Read before the step: what the scene loads once its loader has closed does not count.
            if (AddressableManager::HasInstance())
                stillToLoad = AddressableManager::Current()->ItemsToLoadOnSceneStart();
            World::Current().Step();
        }
        return AddressableManager::NumberOfAssetsToLoadPerScene(scene) - stillToLoad;
    }

private:
    static constexpr int patienceFrames = 4 * Time::framesPerSecond;

    platform::SimulatedDevice device;
    Log::Sink sink;
    bool closed = false;
};

std::map<SceneReferenceId, int> CountedLoadsByScene() {
    // One trial serves all the scenes, so each starts from the state the last one left. It ends
    // when this function returns, which restores the log; CheckCountedLoads can report its errors
    // only because it runs its comparison after that.
    LoaderTrial trial;
    std::map<SceneReferenceId, int> counts;
    for (const SceneReferenceId scene : EnumValues<SceneReferenceId>()) {
        // A scene whose loader expects nothing, or which has no scene file, is left out and so is
        // not compared.
        if (AddressableManager::NumberOfAssetsToLoadPerScene(scene) > 0 && HasScene(scene)) {
            counts[scene] = trial.CountedLoads(scene);
        }
    }
    return counts;
}

void CheckCountedLoads() {
    for (const auto& [scene, counted] : CountedLoadsByScene()) {
        const int required = AddressableManager::NumberOfAssetsToLoadPerScene(scene);
        if (counted != required) {
            Log::Error("{} makes {} counted loads, but its loader waits for {}", EnumName(scene), counted,
                       required);
        }
    }
}

const Registered<ContentCheck> loadingCheck({"", [](const std::string& /*address*/) {
                                                 CheckEntries<DialogReferenceId>();
                                                 CheckEntries<UserInterfaceReferenceId>();
                                                 CheckEntries<ModelReferenceId>();
                                                 CheckCountedLoads();
                                             }});

}  // namespace
}  // namespace framework
