#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/MainButtonGraphic.h"
#include "framework/ui/MainGameplayChannels.h"

namespace engine {
class Animator;
}

namespace framework {

class CoinReward;

/// The room HUD. It keeps its buttons in step with where the pet is, flies the coins of the shower's reward,
/// and after the tutorial points at the bedroom and at decorating. Every room change hides and shows it.
class MainGameplayUI : public Component, public MainGameplayChannels {
public:
    static void Describe(Schema<MainGameplayUI>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    void ActivateUIHolder(ModelReferenceId room);
    void SetMainButtonGraphicState(ModelReferenceId room);
    void SetUIButtonState(MainUIButton buttons);
    void SetMainUIHolderForFeature(FeatureReferenceId feature);

    void RewardUserWithCoins();

    Sequence ShowSugestivePointer();
    void DisableAllHandpointers();

    Handle<Object> kitchenHolder;
    Handle<Object> bathtubHolder;
    Handle<Object> settingButton;
    Handle<Object> closeButton;
    Handle<Object> decorButton;
    Handle<Object> miniGamesButton;
    Handle<Object> lightSwitchButton;
    Handle<CoinReward> coinReward;
    Handle<Animator> bedroomButtonPointer;
    Handle<Animator> decorHandPointer;
    std::vector<MainButtonGraphic> mainButtonGraphics;
};

}  // namespace framework
