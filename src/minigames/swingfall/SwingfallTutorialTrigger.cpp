#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Listeners.h"
#include "minigames/swingfall/Candy.h"
#include "minigames/swingfall/SwingfallTutorialController.h"

namespace minigames {

/// A zone below a level's hint controller, which shows or hides a hint when something enters it.
class SwingfallTutorialTrigger : public Component, public ContactListener2D {
    using Hints = SwingfallTutorialController;

    void OnTriggerEnter2D(Collider2D& other) override {
        const int level = Owner().GetInParents<Hints>()->LevelId();
        const bool anythingCounts = level == 59 || level == 106;
        if (!anythingCounts && !Candy::Of(other)) return;
        if (level == 5) {
            Hints::showTutorialEvent.Raise(level);
        } else {
            Hints::hideTutorialEvent.Raise(Hints::zoneName);
        }
    }
};

namespace {

const ComponentRegistration<SwingfallTutorialTrigger> registration;

}  // namespace
}  // namespace minigames
