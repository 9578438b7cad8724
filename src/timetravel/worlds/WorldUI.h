#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace timetravel {

/// The screen of a world: its close button, and the gift box that throbs once all tasks are done.
class WorldUI : public Component {
public:
    static inline Channel<> animateWorldBoxEvent;
    static inline Channel<bool> setCloseButtonEvent;

    static void Describe(Schema<WorldUI>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    void AnimateBox();
    void SetCloseButtonState(bool shown) { closeButtonObj->SetActive(shown); }

    Handle<Object> box;
    Handle<Object> closeButtonObj;
};

}  // namespace timetravel
