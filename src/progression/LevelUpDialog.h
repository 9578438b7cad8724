#pragma once

#include "engine/scene/Component.h"
#include "progression/LevelUpChannels.h"

namespace engine {
class Text;
}

namespace progression {

class GiftCeremony;

/// The ceremony for a new level: a gift box gives two foods, then coins and candy, which a video can double.
class LevelUpDialog : public Component, public LevelUpChannels {
public:
    static void Describe(Schema<LevelUpDialog>& schema);

    void CloseDialogOnButton();
    void DoubleRewardButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;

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
