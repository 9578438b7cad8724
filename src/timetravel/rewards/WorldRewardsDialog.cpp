/*
 * Pays a fixed reward as soon as the dialog is enabled, and reports it to later scenes through
 * flags in Constants. Payment belongs to enabling and not to closing: the close button and the
 * back key only name the offer dialog as the next one and play the closing animation. The finished
 * world is taken from Constants::selectedWorld throughout.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/ui/Dialog.h"
#include "progression/EconomyManager.h"
#include "progression/TrophyManager.h"
#include "timetravel/worlds/WorldTable.h"

namespace timetravel {
namespace {

/// The plain reward for a completed world, which the catalogue can list in place of WorldRewardsNewDialog:
/// three trophy pieces and fixed amounts. The offer dialog follows it.
class WorldRewardsDialog : public Dialog {
public:
    WorldRewardsDialog() : Dialog(DialogReferenceId::WorldRewardsDialog) {}

    static void Describe(Schema<WorldRewardsDialog>& schema) {
        schema.Required("trophyPiecesTXT", &WorldRewardsDialog::trophyPiecesTXT);
        schema.Required("candyTXT", &WorldRewardsDialog::candyTXT);
        schema.Required("coinsTXT", &WorldRewardsDialog::coinsTXT);
        schema.Required("dialogAnimator", &WorldRewardsDialog::dialogAnimator);
        schema.Operation("OnCloseButtonClicked", &WorldRewardsDialog::OnCloseButtonClicked);
    }

private:
    static constexpr int diamonds = 10;
    static constexpr int coins = 50;

    void OnEnable() override { RewardUser(); }

    void OnBackKey() override { OnCloseButtonClicked(); }

    void RewardUser() {
        UnlockTrophyPieces();
        GiveCurrency();
        Constants::giveRandomFoodItems = true;
        Constants::unlockNewPopIt = true;
        // The key is built from selectedWorld, so this has to run while that still names the
        // finished world.
        PlayerPrefs::DeleteKey(WorldTasksKey(Constants::selectedWorld));
    }

    // A world missing from the table counts as one with no pieces left: nothing is unlocked, the
    // room is set to NoWorld and the pieces' text is hidden.
    void UnlockTrophyPieces() {
        progression::TrophyManager& trophies = *progression::TrophyManager::Instance();
        const WorldEntry* world = FindWorld(&WorldEntry::world, Constants::selectedWorld);
        // Asked before the unlocking and kept. If the call below hands out the last pieces, asking
        // afterwards would give false and hide the text for pieces just won.
        const bool piecesAreLeft = world && !trophies.AllTrophiesUnlockedForWorld(world->trophySection);
        if (piecesAreLeft) trophies.UnlockThreeRandomTrophyPieces(world->trophySection);
        Constants::trophyRoomFromWorld = piecesAreLeft ? world->world : WorldRefId::NoWorld;
        Constants::newTrophyPiecesCollected = piecesAreLeft;
        trophyPiecesTXT->SetActive(piecesAreLeft);
    }

    // The diamonds are what the dialog shows as candy, so candyTXT gets the same 10 that goes into
    // the wallet.
    void GiveCurrency() {
        progression::EconomyManager::Instance()->IncrementValue(CurrencyType::Diamonds, diamonds);
        progression::EconomyManager::Instance()->IncrementValue(CurrencyType::Coins, coins);
        candyTXT->SetText(std::to_string(diamonds));
        coinsTXT->SetText(std::to_string(coins));
    }

    // The next dialog is named before the closing animation starts, so the request already stands
    // when this one is gone.
    void OnCloseButtonClicked() {
        Constants::dialogAfterDialog = true;
        Constants::dialogAfterDialogReferenceId = DialogReferenceId::SpecialOfferWorldsDialog;
        CloseAnimated(*dialogAnimator);
    }

    Handle<Object> trophyPiecesTXT;
    Handle<Text> candyTXT;
    Handle<Text> coinsTXT;
    Handle<Animator> dialogAnimator;
};

const ComponentRegistration<WorldRewardsDialog> registration;

}  // namespace
}  // namespace timetravel
