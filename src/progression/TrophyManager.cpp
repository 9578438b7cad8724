/*
 * Keeps the trophy room's progress as flags set directly on the content's own section and trophy
 * entries. Queries and changes first look up an entry by its enum labels, while saving and loading
 * go by its position in the lists. The saved flags are laid over the content on waking. Methods
 * that change several flags do so in memory first and then save once.
 */
#include "progression/TrophyManager.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "framework/core/SavedFlags.h"
#include "framework/localization/ScriptableTextContainer.h"

namespace progression {
namespace {

const ComponentRegistration<TrophyManager> registration;

constexpr std::string_view unlockedSectionsKey = "UnlockedSections";

// The argument is an index into trophySections, not a TrophySectionsList value: index 2 gives
// "CollectedTrophies2". Reordering the content's sections would hand saved progress to the wrong
// ones.
std::string CollectedKey(size_t section) {
    return fmt::format("CollectedTrophies{}", section);
}

std::string CompletedKey(size_t section) {
    return fmt::format("CompletedTrophies{}", section);
}

// Swaps each position with one drawn from itself to the end. This relies on Random::Range leaving
// out its upper bound: four items draw from 0 to 3, then 1 to 3, then 2 to 3, and the last needs
// no draw.
template <class T>
void Shufle(std::vector<T>& list) {
    // The count is signed so that an empty list gives a limit of -1 and skips the loop, where an
    // unsigned size would wrap round.
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count - 1; ++index) std::swap(list[index], list[Random::Range(index, count)]);
}

}  // namespace

// The collected and completed flags are not described here, because they come from the save and
// not from the content.
void TrophyManager::Trophies::Describe(Schema<Trophies>& schema) {
    schema.Required("trophyRoomItem", &Trophies::trophyRoomItem);
    schema.Field("trophyName", &Trophies::trophyName);
    schema.Field("funFact", &Trophies::funFact);
}

void TrophyManager::TrophySection::Describe(Schema<TrophySection>& schema) {
    schema.Required("trophySection", &TrophySection::trophySection);
    schema.Field("sectionName", &TrophySection::sectionName);
    schema.Field("trophies", &TrophySection::trophies);
}

void TrophyManager::Describe(Schema<TrophyManager>& schema) {
    schema.Field("trophySections", &TrophyManager::trophySections);
    schema.Field("allowSavingAndLoading", &TrophyManager::allowSavingAndLoading);
}

bool TrophyManager::IsCollected(TrophySectionsList section, TrophyRoomItems item) {
    const Trophies* trophy = FindTrophy(section, item);
    return trophy && trophy->isCollected;
}

bool TrophyManager::IsCompleted(TrophySectionsList section, TrophyRoomItems item) {
    const Trophies* trophy = FindTrophy(section, item);
    return trophy && trophy->isCompleted;
}

std::string TrophyManager::GetItemDescription(TrophySectionsList section, TrophyRoomItems item) {
    const Trophies* trophy = FindTrophy(section, item);
    return trophy ? Localized(trophy->funFact) : "";
}

// An unknown section counts as completed, and so does one without trophies, since all_of is true
// for an empty list. IsDoorUnlocked goes the other way and reports an unknown section as locked.
bool TrophyManager::IsCollectionCompleted(TrophySectionsList section) {
    const TrophySection* found = FindSection(section);
    return !found || std::ranges::all_of(found->trophies, &Trophies::isCompleted);
}

bool TrophyManager::IsDoorUnlocked(TrophySectionsList section) {
    const TrophySection* found = FindSection(section);
    return found && found->isUnlocked;
}

// Also true for an unknown section, for which Uncollected returns an empty list.
bool TrophyManager::AllTrophiesUnlockedForWorld(TrophySectionsList section) {
    return Uncollected(section).empty();
}

void TrophyManager::CollectItem(TrophySectionsList section, TrophyRoomItems item) {
    if (Trophies* trophy = FindTrophy(section, item)) trophy->isCollected = true;
}

void TrophyManager::UnlockTrophyDoor(TrophySectionsList section) {
    if (TrophySection* found = FindSection(section)) found->isUnlocked = true;
}

// Sets the completed flag without looking at the collected one. For an unknown trophy no flag
// changes, though the save still runs.
void TrophyManager::CompleteItem(TrophySectionsList section, TrophyRoomItems item) {
    if (Trophies* trophy = FindTrophy(section, item)) trophy->isCompleted = true;
    SaveTrophyManagerState();
}

void TrophyManager::SetTrophyPieceCollected(TrophySectionsList section, int pieceId) {
    // The piece is a position in the section's list, not a TrophyRoomItems value. With nine
    // trophies it runs from 0 to 8; at() throws beyond that, before anything is saved.
    if (TrophySection* found = FindSection(section)) found->trophies.at(pieceId).isCollected = true;
    SaveTrophyManagerState();
}

void TrophyManager::UnlockedThreeTrophies(TrophySectionsList section, TrophyRoomItems item) {
    // Uses the two steps that do not save, so that the trophy and the door go out in one save.
    CollectItem(section, item);
    UnlockTrophyDoor(section);
    SaveTrophyManagerState();
}

void TrophyManager::UnlockThreeRandomTrophyPieces(TrophySectionsList section) {
    constexpr size_t piecesPerReward = 3;
    std::vector<Trophies*> pieces = Uncollected(section);
    // With nothing left to give, the door is not opened either.
    if (pieces.empty()) return;
    // Only the pointers are shuffled. The trophies stay where they are, as the saved flags depend
    // on their positions.
    Shufle(pieces);
    // With two pieces left, min(2, 3) keeps both; with seven, the first three of the shuffled list
    // are given.
    pieces.resize(std::min(pieces.size(), piecesPerReward));
    for (Trophies* piece : pieces) piece->isCollected = true;
    UnlockTrophyDoor(section);
    SaveTrophyManagerState();
}

void TrophyManager::LoadTrophyManagerState() {
    if (!allowSavingAndLoading) return;
    LoadFlags(unlockedSectionsKey, *trophySections, &TrophySection::isUnlocked);
    for (size_t index = 0; index < trophySections->size(); ++index) {
        LoadFlags(CollectedKey(index), (*trophySections)[index].trophies, &Trophies::isCollected);
        LoadFlags(CompletedKey(index), (*trophySections)[index].trophies, &Trophies::isCompleted);
    }
}

// Writes the flags of every section, even when one trophy has changed. The keys and members must
// match those in LoadTrophyManagerState, so change the two together.
void TrophyManager::SaveTrophyManagerState() const {
    if (!allowSavingAndLoading) return;
    for (size_t index = 0; index < trophySections->size(); ++index) {
        SaveFlags(CollectedKey(index), (*trophySections)[index].trophies, &Trophies::isCollected);
        SaveFlags(CompletedKey(index), (*trophySections)[index].trophies, &Trophies::isCompleted);
    }
    SaveFlags(unlockedSectionsKey, *trophySections, &TrophySection::isUnlocked);
}

void TrophyManager::OnWake() {
    Singleton::OnWake();
    LoadTrophyManagerState();
}

// Matches by label, so the content may list its sections in any order. If a label occurs twice,
// the first entry wins.
TrophyManager::TrophySection* TrophyManager::FindSection(TrophySectionsList section) {
    const auto found = std::ranges::find(*trophySections, section, &TrophySection::trophySection);
    return found == trophySections->end() ? nullptr : &*found;
}

// The result points into the section's vector, so it must not be kept across a change in that
// list's size.
TrophyManager::Trophies* TrophyManager::FindTrophy(TrophySectionsList section, TrophyRoomItems item) {
    TrophySection* within = FindSection(section);
    if (!within) return nullptr;
    const auto found = std::ranges::find(within->trophies, item, &Trophies::trophyRoomItem);
    return found == within->trophies.end() ? nullptr : &*found;
}

// Returns pointers rather than copies, so that flags set by the caller reach the section's own
// trophies.
std::vector<TrophyManager::Trophies*> TrophyManager::Uncollected(TrophySectionsList section) {
    std::vector<Trophies*> uncollected;
    if (TrophySection* found = FindSection(section)) {
        for (Trophies& trophy : found->trophies) {
            if (!trophy.isCollected) uncollected.push_back(&trophy);
        }
    }
    return uncollected;
}

}  // namespace progression
