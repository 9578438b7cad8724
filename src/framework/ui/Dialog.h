#pragma once

#include "framework/ui/UIManager.h"

namespace engine {
class Animator;
}

namespace framework {

/// The base of a dialog that answers the back key and closes itself.
class Dialog : public Component {
protected:
    explicit Dialog(DialogReferenceId dialogId) : id(dialogId) {}

    virtual void OnBackKey() = 0;

    void CloseAtOnce() const;
    /// Plays the closing animation first. `action` runs just before the dialog is hidden.
    void CloseAnimated(Animator& animator, const UIManager::Action& action = nullptr) const;

private:
    void OnUpdate() final;

    DialogReferenceId id;
};

}  // namespace framework
