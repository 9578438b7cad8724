#pragma once

#include "engine/scene/Component.h"
#include "progression/LevelReward.h"
#include "progression/LevelUpChannels.h"

namespace engine {
class Text;
}

namespace progression {

class CurrencyPrize;
class FoodPrizes;

/// The ceremony for a new level: a gift box gives two foods, then coins and candy, which a video can double.
/// It pays exactly once, even when it is cut short.
class LevelUpDialog : public Component, public LevelUpChannels {
public:
    static void Describe(Schema<LevelUpDialog>& schema);

    void CloseDialogOnButton();
    void DoubleRewardButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    Sequence RunCeremony();
    void OpenBox();
    void ShowButtons(bool shown);
    void DoubleRewardVideoWatched();
    void GiveFoods();
    void Credit();
    void CloseDialog();

    Handle<Text> levelTXT;
    Handle<Object> confetiVFX;
    Handle<Object> glowVFX;
    Handle<FoodPrizes> foods;
    Handle<CurrencyPrize> coins;
    Handle<CurrencyPrize> candy;
    Handle<Object> closeDialogBtn;
    Handle<Object> videoAdButtonObj;

    LevelReward reward;
    bool foodsAreOwed = false;
    bool rewardIsOwed = false;
    bool videoWatched = false;
    /// The player has released the reward.
    bool moveBallance = false;
};

}  // namespace progression
