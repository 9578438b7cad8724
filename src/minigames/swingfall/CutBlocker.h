#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Keeps a finger that has touched the candy, a bubble or a hook from cutting anything until it is lifted.
/// Each level has one.
class CutBlocker : public Component {
public:
    static inline Handle<CutBlocker> instance;

    static void Describe(Schema<CutBlocker>& schema);
    static bool BlocksCutting(const Object& touched);

    bool sliderHookIsPressed = false;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;

    Sequence PreventCut();
    void AllowCutting(bool allowed) const;

    Handle<Object> ropesContainer;

    bool started = false;
    SequenceHandle preventing;
};

}  // namespace minigames
