#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Chance.h"
#include "framework/ui/UIManager.h"
#include "progression/TrophyManager.h"

namespace timetravel {
namespace {

using progression::TrophyManager;
using progression::TrophySectionsList;

/// Up, left and right.
constexpr int placeCount = 3;

/// Says which trophy its object pictures, and at which of the three places.
struct TrophyReward : Component {
    static void Describe(Schema<TrophyReward>& schema) {
        schema.Required("trophySection", &TrophyReward::trophySection);
        schema.Required("trophyRoomItem", &TrophyReward::trophyRoomItem);
        schema.Required("itemPosition", &TrophyReward::itemPosition);
    }

    TrophySectionsList trophySection{};
    progression::TrophyRoomItems trophyRoomItem{};
    int itemPosition = 0;
};

/// The trophy pieces that the world's reward ceremony can give, each a TrophyReward below it. The ceremony
/// gives them only if its content calls for them.
class TrophyPrizes : public Component {
public:
    static void Describe(Schema<TrophyPrizes>& schema) {
        schema.Operation("GetTrophyPieces", &TrophyPrizes::GetTrophyPieces);
    }

private:
    void GetTrophyPieces(TrophySectionsList section) {
        if (TrophyManager::Instance()->IsCollectionCompleted(section)) {
            UIManager::Instance()->DeactivateDialog(DialogReferenceId::WorldRewardsDialog,
                                                    DialogDeactivation::Instant);
            return;
        }
        for (int position = 0; position < placeCount; ++position) DrawPiece(section, position);
    }

    void DrawPiece(TrophySectionsList section, int position) {
        TrophyManager& trophies = *TrophyManager::Instance();
        std::vector<Handle<TrophyReward>> candidates = Owner().GetAllInChildren<TrophyReward>();
        std::erase_if(candidates, [&](const Handle<TrophyReward>& piece) {
            return piece->trophySection != section || piece->itemPosition != position ||
                   trophies.IsCollected(section, piece->trophyRoomItem);
        });
        if (candidates.empty()) return;

        const TrophyReward& drawn = *AnyOf(candidates);
        trophies.UnlockedThreeTrophies(section, drawn.trophyRoomItem);
        drawn.Owner().SetActive(true);
    }
};

const ComponentRegistration<TrophyReward> rewardRegistration;
const ComponentRegistration<TrophyPrizes> registration;

}  // namespace
}  // namespace timetravel
