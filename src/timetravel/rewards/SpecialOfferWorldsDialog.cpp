/*
 * Closes the end-of-world offer: it fades out the finished world's theme and loads the main scene.
 * The quit button and the back key share one path, CloseDialog, which picks the theme by
 * Constants::selectedWorld and leaves its results as flags in Constants.
 */
#include <optional>

#include "engine/assets/ComponentRegistration.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/UIManager.h"

namespace timetravel {
namespace {

// A world without a case here gives nullopt, and the caller then fades nothing and goes straight
// on to the main scene.
std::optional<MusicList> ThemeToFadeOut(WorldRefId world) {
    switch (world) {
        case WorldRefId::Egypt: return MusicList::Egypt_Theme;
        case WorldRefId::Future: return MusicList::Future_Theme;
        case WorldRefId::Pirate: return MusicList::Pirates_Theme;
        case WorldRefId::Greece: return MusicList::Greece_Theme;
        default: return std::nullopt;
    }
}

/// Follows the WorldRewardsDialog, and takes the player home. The switch of scene is what removes it.
class SpecialOfferWorldsDialog : public Dialog {
public:
    SpecialOfferWorldsDialog() : Dialog(DialogReferenceId::SpecialOfferWorldsDialog) {}

    static void Describe(Schema<SpecialOfferWorldsDialog>& schema) {
        schema.Operation("OnQuitButtonClicked", [](SpecialOfferWorldsDialog&) { CloseDialog(); });
    }

private:
    void OnBackKey() override { CloseDialog(); }

    static void CloseDialog() {
        // WorldRewardsDialog may have raised this flag, and leaving the offer lowers it again.
        Constants::newTrophyPiecesCollected = false;
        if (const auto theme = ThemeToFadeOut(Constants::selectedWorld)) {
            AudioManager::Instance()->PlayMusicFadeOut(*theme, 1, 1);
        }
        LoadMainRoom();
    }

    static void LoadMainRoom() {
        // Raised before the load is requested, so that the main scene finds it set.
        Constants::worldFinishedCollectCandy = true;
        UIManager::Instance()->LoadMainScene();
    }
};

const ComponentRegistration<SpecialOfferWorldsDialog> registration;

}  // namespace
}  // namespace timetravel
