#pragma once

#include <optional>
#include <vector>

#include "framework/core/Identifiers.h"
#include "framework/ui/Dialog.h"
#include "progression/DailyRewardsChannels.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace progression {

/// The daily gift: a few boxes with coins or candy, of which one opens for free and a second for a video.
class DailyRewardsDialog : public Dialog, public DailyRewardsChannels {
public:
    /// One box. Its `giftId` is its position in the list.
    struct DailyGifts : Component {
        static void Describe(Schema<DailyGifts>& schema);

        Handle<Animator> giftObject;
        Handle<Object> giftOpenVFX;
        Handle<Object> giftButtonObj;
        Handle<Object> adObj;
        Handle<Object> rewardHolder;
        Handle<Object> rewardObjectCandy;
        Handle<Object> rewardObjectCoins;
        Handle<Text> rewardCandyTXT;
        Handle<Text> rewardCoinsTXT;
    };

    DailyRewardsDialog() : Dialog(DialogReferenceId::DailyRewardDialog) {}

    static void Describe(Schema<DailyRewardsDialog>& schema);

    void OpenGiftOnButtonClick(int giftId);
    void CloseDialogOnButtonClick();

private:
    struct RewardData {
        CurrencyType currencyType;
        int rewardValue;
    };

    enum class Stage { Choosing, OpeningBox, Collected, VideoPending };

    void OnEnable() override;
    void OnBackKey() override { CloseDialogOnButtonClick(); }
    void OnDisable() override;

    void SetGiftRewards();
    Sequence AnimateRandomBox();
    void PlayVideoFor(int giftId);
    void VideoWatchedRewardUser();
    void VideoEnded();
    void OpenGift(int giftId);
    Sequence RevealReward(int giftId);
    void SetRewardOnOpen(int giftId);
    void PayOpeningGift();
    void ShowVideoOffer(bool shown);

    std::vector<Handle<DailyGifts>> dailyGifts;
    Handle<Object> tapToContinueObj;
    Handle<Object> closeDialogButton;

    /// What each box holds in this opening.
    std::vector<RewardData> rewardsList;
    Stage stage = Stage::Choosing;
    int selectedGiftID = 0;
    /// The box that is opening. Its reward is paid as it opens, or at once when the dialog goes first.
    std::optional<int> rewardId;
    bool videoAdLoaded = false;
    bool videoWatched = false;
    /// Alternates the two jump sounds.
    int counter = 0;
};

}  // namespace progression
