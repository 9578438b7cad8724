#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
}

namespace minigames {

/// The hints of one level.
struct LevelTutorial {
    static void Describe(Schema<LevelTutorial>& schema);

    int levelID = 0;
    /// One animator for each hint.
    std::vector<Handle<Animator>> tutorialAnimationGroups;
};

/// Shows a level's hints, and takes them away when the player has got the idea.
class SwingfallTutorialController : public Component {
public:
    /// Carries the level whose hint is due.
    static inline Channel<int> showTutorialEvent;
    /// Carries the name of the rope that was cut, or `zoneName`.
    static inline Channel<const std::string&> hideTutorialEvent;
    static constexpr const char* zoneName = "Trigger";

    static void Describe(Schema<SwingfallTutorialController>& schema);

    int LevelId() const { return levelTutorials.at(0).levelID; }

private:
    void OnEnable() override;
    void OnFirstFrame() override { ActivateHandTutorial(); }
    void OnDisable() override;

    static void ActivateHandTutorial() { showTutorialEvent.Raise(1); }
    void ShowTutorial(int level);
    void HideTutorial(const std::string& objectName);
    Animator& Group(int index) const { return *levelTutorials.at(0).tutorialAnimationGroups.at(index); }

    std::vector<LevelTutorial> levelTutorials;
};

}  // namespace minigames
