#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

class Scheduler;

/// When in the frame a System is stepped. First frames follow Input; updates, delayed calls and sequences
/// follow Physics; late updates follow Animation; the end of the frame follows Output.
enum class Phase { Input, Physics, Animation, Effects, Layout, Output };

/// An engine subsystem with state of its own in each world. A subclass has a `static constexpr Phase phase`
/// and is reached through World::GetSystem, which makes it on first use. Systems outlive all objects.
class System : public Tracked {
public:
    /// Every frame, also while paused; Phase::Physics only while game time runs.
    virtual void Step() {}
};

/// All objects and their clocks. There is one world at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Runs one frame.
    void Step();

    /// Tells the enabled components, on a real change. While paused, game time stands still and only the
    /// objects that run while paused are stepped.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    /// Moves real time on for a span in which no frames ran.
    void PassRealTime(double seconds);
    /// Runs every quit step, then every disable step, and destroys all objects.
    void Quit();

    /// Replaces the scene between this frame and the next. A scene's name is its file's, in any folder.
    void LoadScene(std::string name);
    bool IsLoadingScene() const { return !nextScene.empty(); }
    const std::string& SceneName() const { return sceneName; }
    /// Raised when a new scene has become the active one, before any of its objects wakes.
    Channel<> sceneActivatedEvent;

    int RootCount() const { return static_cast<int>(roots.size()); }
    Object& Root(int index) const { return *roots.at(index); }

    template <class T>
    static T& GetSystem() {
        World& world = Current();
        System* system = world.FindSystem(TypeName<T>());
        return static_cast<T&>(system ? *system
                                      : world.AddSystem(TypeName<T>(), T::phase, std::make_unique<T>()));
    }

    /// Parents first, in content order.
    std::vector<Object*> ActiveObjects() const;

private:
    friend class Object;
    friend class Component;
    friend class TemplateBuilder;

    struct SystemEntry {
        Phase phase;
        std::string_view name;
        std::unique_ptr<System> system;
    };
    struct Doomed {
        Handle<Object> object;
        double gameTime;
    };

    System* FindSystem(std::string_view name) const;
    System& AddSystem(std::string_view name, Phase phase, std::unique_ptr<System> system);
    void StepSystems(Phase phase);
    void AdvanceClocks();
    void RunFirstFrames();
    void RunStep(void (Component::*step)());
    bool ShouldStep(const Component& component) const;
    void SwitchScene();
    void DestroyRoots(bool keepSurvivors);
    void Doom(Object& object, float seconds);
    void DestroyDoomed();
    void ReleaseDestroyed();

    std::unique_ptr<Scheduler> scheduler;
    /// In order of phase, then name, so that no order depends on who asked first.
    std::vector<SystemEntry> systems;
    std::vector<std::unique_ptr<Object>> roots;
    /// In the order in which they were enabled.
    std::vector<Component*> updateList;
    std::vector<Doomed> doomed;
    /// Destroyed objects keep their memory to the end of the frame, as their own code may still be running.
    std::vector<std::unique_ptr<Object>> graveyard;
    std::string sceneName;
    std::string nextScene;
    bool paused = false;
};

/// The first active object of that name, or none.
Handle<Object> Find(std::string_view name);
Handle<Object> FindWithTag(std::string_view tag);

/// The first component of that type on an active object, or none.
template <class T>
Handle<T> FindComponent() {
    for (const Object* object : World::Current().ActiveObjects()) {
        if (const Handle<T> found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Handle<T>> FindComponents() {
    std::vector<Handle<T>> found;
    for (const Object* object : World::Current().ActiveObjects()) {
        if (const Handle<T> component = object->Get<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace engine
