#pragma once

#include <string>
#include <vector>

#include "engine/assets/Data.h"
#include "framework/core/Singleton.h"
#include "progression/Trophies.h"

namespace progression {

/// Which trophies have been won as a piece ("collected") and placed on their shelf ("completed"), and which
/// doors of the trophy room are open. The flags are saved by their position in the content's lists.
class TrophyManager : public Singleton<TrophyManager> {
public:
    struct Trophies {
        static void Describe(Schema<Trophies>& schema);

        std::string trophyName;
        TrophyRoomItems trophyRoomItem{};
        /// The name of a text.
        std::string funFact;
        bool isCollected = false;
        bool isCompleted = false;
    };

    using TrophiesFinal = std::vector<Trophies>;

    struct TrophySection {
        static void Describe(Schema<TrophySection>& schema);

        std::string sectionName;
        TrophySectionsList trophySection{};
        bool isUnlocked = false;
        TrophiesFinal trophies;
    };

    using TrophySectionFinal = std::vector<TrophySection>;

    static void Describe(Schema<TrophyManager>& schema);

    /// A trophy that is not in the section is neither collected nor completed, and has no description.
    bool IsCollected(TrophySectionsList section, TrophyRoomItems item);
    bool IsCompleted(TrophySectionsList section, TrophyRoomItems item);
    std::string GetItemDescription(TrophySectionsList section, TrophyRoomItems item);
    bool IsCollectionCompleted(TrophySectionsList section);
    bool IsDoorUnlocked(TrophySectionsList section);
    /// Whether the section has no piece left to win.
    bool AllTrophiesUnlockedForWorld(TrophySectionsList section);

    /// These two do not save.
    void CollectItem(TrophySectionsList section, TrophyRoomItems item);
    void UnlockTrophyDoor(TrophySectionsList section);

    void CompleteItem(TrophySectionsList section, TrophyRoomItems item);
    void SetTrophyCompleted(TrophySectionsList section, TrophyRoomItems item) { CompleteItem(section, item); }
    void SetTrophyPieceCollected(TrophySectionsList section, int pieceId);
    /// Collects one trophy and opens its door.
    void UnlockedThreeTrophies(TrophySectionsList section, TrophyRoomItems item);
    /// Gives what is left when that is fewer, and does nothing when it is none.
    void UnlockThreeRandomTrophyPieces(TrophySectionsList section);

    void LoadTrophyManagerState();
    void SaveTrophyManagerState() const;

    /// A door of the trophy room has opened its shelf.
    bool trophyDoorOpened = false;

private:
    void OnWake() override;

    TrophySection* FindSection(TrophySectionsList section);
    Trophies* FindTrophy(TrophySectionsList section, TrophyRoomItems item);
    std::vector<Trophies*> Uncollected(TrophySectionsList section);

    Data<TrophySectionFinal> trophySections;
    bool allowSavingAndLoading = true;
};

}  // namespace progression
