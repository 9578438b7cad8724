/*
 * Owns the roots, the systems and the scheduler of the one current world and steps them frame by
 * frame. Step fixes the order: clocks, loading, input, first frames, physics, updates, timed work,
 * the later phases, and removal last. Objects and components that go away during a frame are only
 * marked or moved to the graveyard; ReleaseDestroyed frees them at its end, so raw pointers held
 * by the loops stay valid until then.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/assets/LoadRequest.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

// An inactive object cuts off its whole subtree, since nothing below it can be active.
void CollectActive(Object& object, std::vector<Object*>& found) {
    if (!object.IsActive()) return;
    found.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) CollectActive(object.Child(index), found);
}

// `label` selects the field to compare, name or tag. The first match wins, parents before children
// and roots in order.
Handle<Object> FindActive(std::string Object::* label, std::string_view wanted) {
    for (Object* object : World::Current().ActiveObjects()) {
        if (object->*label == wanted) return object;
    }
    return nullptr;
}

}  // namespace

// Starting a world also sets the clocks back to their start.
World::World() : scheduler(std::make_unique<Scheduler>()) {
    if (currentWorld) throw std::logic_error("There can be only one world at a time.");
    currentWorld = this;
    Time::state = Time::start;
}

// Objects go first, while the systems and World::Current() still serve their disable and destroy
// steps. The systems then go one by one from the back of the sorted list, and the current world is
// cleared last.
World::~World() {
    DestroyRoots(false);
    ReleaseDestroyed();
    while (!systems.empty()) systems.pop_back();
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("There is no world.");
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step() {
    AdvanceClocks();
    LoadRequest::CompletePending();
    // A scene asked for during a pause is switched to once the pause is over.
    if (IsLoadingScene() && !paused) Guard([this] { SwitchScene(); });

    StepSystems(Phase::Input);
    // Comes before the steps below because RunStep passes over components that have not had their
    // first frame.
    RunFirstFrames();
    // Delta is 0 while paused or at a scale of 0, which leaves out physics but not the updates.
    if (Time::Delta() > 0) {
        RunStep(&Component::OnPhysicsStep);
        StepSystems(Phase::Physics);
    }
    RunStep(&Component::OnUpdate);
    scheduler->RunCalls();
    scheduler->ResumeSequences();
    StepSystems(Phase::Animation);
    RunStep(&Component::OnLateUpdate);
    StepSystems(Phase::Effects);
    StepSystems(Phase::Layout);
    StepSystems(Phase::Output);

    // Before the removal, so an object that an end-of-frame sequence destroys still goes in this
    // frame.
    scheduler->ResumeAtEndOfFrame();
    DestroyDoomed();
    ReleaseDestroyed();
}

void World::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    // Walks a copy, as a handler may enable components and so change the list; isLive leaves out
    // those that have gone dead since.
    for (Component* component : std::vector(updateList)) {
        if (component->isLive) Guard([&] { component->OnPause(value); });
    }
}

// Moves the real clock alone, on top of the fixed step that AdvanceClocks adds each frame.
void World::PassRealTime(double seconds) {
    Time::state.real += seconds;
}

void World::Quit() {
    for (Component* component : std::vector(updateList)) {
        if (component->isLive) Guard([component] { component->OnQuit(); });
    }
    DestroyRoots(false);
}

// Just remembers the name; the switch happens at the start of a later step, and the last request
// before it wins.
void World::LoadScene(std::string name) {
    nextScene = std::move(name);
}

std::vector<Object*> World::ActiveObjects() const {
    std::vector<Object*> found;
    for (const auto& root : roots) CollectActive(*root, found);
    return found;
}

System* World::FindSystem(std::string_view name) const {
    const auto found = std::ranges::find(systems, name, &SystemEntry::name);
    return found == systems.end() ? nullptr : found->system.get();
}

// Keeps the list sorted by phase, then name, so the stepping order does not depend on the order of
// adding. An equal entry goes behind the existing ones.
System& World::AddSystem(std::string_view name, Phase phase, std::unique_ptr<System> system) {
    const auto later = std::ranges::find_if(systems, [&](const SystemEntry& entry) {
        return std::tie(entry.phase, entry.name) > std::tie(phase, name);
    });
    return *systems.insert(later, {phase, name, std::move(system)})->system;
}

void World::StepSystems(Phase phase) {
    // A step may bring another system into being.
    std::vector<System*> due;
    for (const SystemEntry& entry : systems) {
        if (entry.phase == phase) due.push_back(entry.system.get());
    }
    for (System* system : due) Guard([system] { system->Step(); });
}

// Real time and the frame number advance even while paused. At a scale of 0.5 a frame adds 1/120 s
// of game time and 1/60 s of real time.
void World::AdvanceClocks() {
    constexpr double frameSeconds = 1.0 / Time::framesPerSecond;
    const double gameSeconds = paused ? 0 : frameSeconds * Time::Scale();
    Time::state.delta = static_cast<float>(gameSeconds);
    Time::state.game += gameSeconds;
    Time::state.real += frameSeconds;
    ++Time::state.frame;
}

// The list grows while it is walked, as one first frame may enable further components.
void World::RunFirstFrames() {
    for (size_t index = 0; index < updateList.size(); ++index) {
        Component& component = *updateList[index];
        if (component.hasHadFirstFrame || !ShouldStep(component)) continue;
        // Set before the call, so the step is not repeated if it throws.
        component.hasHadFirstFrame = true;
        Guard([&component] { component.OnFirstFrame(); });
    }
}

// Components listed during the step fall outside the count and wait for their first frame; those
// that went dead are skipped by ShouldStep.
void World::RunStep(void (Component::*step)()) {
    const size_t count = updateList.size();
    for (size_t index = 0; index < count; ++index) {
        Component& component = *updateList[index];
        if (component.hasHadFirstFrame && ShouldStep(component)) Guard([&] { (component.*step)(); });
    }
}

bool World::ShouldStep(const Component& component) const {
    return component.isLive && (!paused || component.Owner().RunsWhilePaused());
}

void World::SwitchScene() {
    // Emptied first, so a LoadScene call made during the switch is kept as the next request.
    std::string name = std::exchange(nextScene, {});
    // Loaded before the old scene is taken down, so a throw here leaves that scene standing.
    const Template scene = Template::LoadScene(name);
    DestroyRoots(true);
    // "levels/Harbor" becomes "Harbor". Without a slash rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    sceneName = name.substr(name.rfind('/') + 1);
    sceneActivatedEvent.Raise();
    scene.InstantiateAsScene();
}

// Everything is disabled before anything is destroyed, so that disable steps still find their neighbours.
void World::DestroyRoots(bool keepSurvivors) {
    const auto leavingRoots = [&] {
        std::vector<Object*> leaving;
        for (const auto& root : roots) {
            if (!keepSurvivors || !root->keptAcrossScenes) leaving.push_back(root.get());
        }
        return leaving;
    };
    for (Object* root : leavingRoots()) root->SetActive(false);
    // The roots are collected afresh, because the disable steps may have added or removed some.
    for (Object* root : leavingRoots()) root->DestroyNow();
}

void World::Doom(Object& object, float seconds) {
    doomed.push_back({object, Time::state.game + seconds});
}

// The entry is copied and the size read anew each round, as destroying may doom more objects and
// move the list. Those already due go in this same pass.
void World::DestroyDoomed() {
    for (size_t index = 0; index < doomed.size(); ++index) {
        const Doomed entry = doomed[index];
        if (entry.object && entry.gameTime <= Time::state.game) entry.object->DestroyNow();
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

// Ended sequences go first, while objects that their locals may refer to are still allocated. The
// update list is pruned before the graveyard is cleared, as both passes read the components.
void World::ReleaseDestroyed() {
    scheduler->ReleaseEnded();
    for (Component* component : updateList) component->isInUpdateList = component->isLive;
    std::erase_if(updateList, [](const Component* component) { return !component->isLive; });
    graveyard.clear();
}

Handle<Object> Find(std::string_view name) {
    return FindActive(&Object::name, name);
}

Handle<Object> FindWithTag(std::string_view tag) {
    return FindActive(&Object::tag, tag);
}

}  // namespace engine
