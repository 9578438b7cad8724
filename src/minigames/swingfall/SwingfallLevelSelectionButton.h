#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Text;
}

namespace minigames {

/// One level in the list: its number, its best stars and a tick once it has been won.
class SwingfallLevelSelectionButton : public Component {
public:
    static void Describe(Schema<SwingfallLevelSelectionButton>& schema);

    void SetLevelNumber(int number);
    void SetCollectedStars(int count);
    void SetLevelCompleted(bool state) { levelCompleted->SetActive(state); }

private:
    Handle<Text> levelNumberTXT;
    Handle<Object> starsHolder;
    Handle<Object> levelCompleted;
};

}  // namespace minigames
