#pragma once

#include "framework/ui/Dialog.h"
#include "progression/LevelUpChannels.h"

namespace engine {
class Text;
}

namespace progression {

class GiftCeremony;

/// The ceremony for a new level: a gift box gives two foods, then coins and candy, which a video can double.
/// Once its buttons are shown, the back key collects.
class LevelUpDialog : public Dialog, public LevelUpChannels {
public:
    LevelUpDialog() : Dialog(DialogReferenceId::LevelUpDialog) {}

    static void Describe(Schema<LevelUpDialog>& schema);

    void CloseDialogOnButton();
    void DoubleRewardButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackKey() override;

    Sequence RunCeremony();
    void ShowButtons(bool shown);
    void DoubleRewardVideoWatched();
    void CloseDialog();

    Handle<Text> levelTXT;
    Handle<GiftCeremony> ceremony;
    Handle<Object> closeDialogBtn;
    Handle<Object> videoAdButtonObj;

    /// The player has released the reward.
    bool moveBallance = false;
};

}  // namespace progression
