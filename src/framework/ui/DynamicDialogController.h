#pragma once

#include <functional>
#include <map>
#include <optional>

#include "framework/assets/Catalogue.h"
#include "framework/assets/DynamicHelper.h"

namespace framework {

/// A scene's dialog host. It shows one dialog at a time under its first child, and keeps
/// Constants::dialogActive and the block on taps in step with what is on screen.
class DynamicDialogController : public DynamicHelper {
public:
    using CloseAction = std::function<void()>;

    static inline Channel<DialogReferenceId> activateDialogEvent;
    static inline Channel<DialogReferenceId, DialogDeactivation, const CloseAction&> deactivateDialogEvent;

    /// Whether a dialog is open, on its way, or still closing.
    bool CoversScene() const;
    /// Whether the object is part of a dialog that is open and not closing.
    bool IsInOpenDialog(const Object& object) const;

private:
    struct Closing {
        CloseAction action;
        SequenceHandle delay;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActivateDialog(DialogReferenceId id);
    void Show(DialogReferenceId id);
    void GiveUpOpening(bool wasBlockedByOthers);

    void DeactivateDialog(DialogReferenceId id, DialogDeactivation dialogDeactivation,
                          const CloseAction& action);
    Sequence CloseAfterDelay(DialogReferenceId id);
    void FinishClosing(DialogReferenceId id);
    void CancelClosing(DialogReferenceId id);
    Sequence OpenFollowUp();

    std::optional<DialogReferenceId> ShownDialog() const;
    void SetTakesInput(DialogReferenceId id, bool takesInput) const;

    DialogContainer dialogContainer;
    ItemCache availableDialogs;
    std::optional<DialogReferenceId> openDialog;
    std::map<DialogReferenceId, Closing> closingDialogs;
};

}  // namespace framework
