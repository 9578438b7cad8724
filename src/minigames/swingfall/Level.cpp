/*
 * Each record field of the level list is saved as one array under its own key. The savedNumbers
 * table ties the integer keys to members, and both loading and saving run through it; the
 * completion flags have another type and go separately.
 */
#include "minigames/swingfall/Level.h"

#include "engine/assets/Schema.h"
#include "framework/core/PlayerPrefs.h"

namespace minigames {
namespace {

constexpr std::string_view completedKey = "Swingfall_IsCompleted";

struct SavedNumber {
    std::string_view key;
    int Level::* member;
};

constexpr std::array savedNumbers{
    SavedNumber{"Swingfall_StarsCollected", &Level::starsCollected},
    SavedNumber{"Swingfall_CompletitionTime", &Level::completitionTime},
    SavedNumber{"Swingfall_ScoreArray", &Level::score},
};

template <class Value>
std::vector<Value> Column(const Levels& levels, Value Level::* member) {
    std::vector<Value> values;
    values.reserve(levels.size());
    for (const Level& level : levels) values.push_back(level.*member);
    return values;
}

template <class Value>
void SetColumn(Levels& levels, Value Level::* member, const std::vector<Value>& values) {
    // The values must hold at least one entry for each level; LoadData sees to that by asking for
    // padded arrays of the list's length.
    for (size_t index = 0; index < levels.size(); ++index) levels[index].*member = values[index];
}

}  // namespace

void Level::Describe(Schema<Level>& schema) {
    schema.Required("levelId", &Level::levelId);
    schema.Field("levelName", &Level::levelName);
    schema.Required("addressablePath", &Level::addressablePath);
}

void SwingfallSaveHelper::LoadData(Levels& levels) {
    // Records go by position, not by levelId: a new level put at the front of the list would take
    // the first level's record.
    const int count = static_cast<int>(levels.size());
    SetColumn(levels, &Level::isCompleted, PlayerPrefs::GetPaddedBoolArray(completedKey, false, count));
    for (const auto& [key, member] : savedNumbers)
        SetColumn(levels, member, PlayerPrefs::GetPaddedIntArray(key, 0, count));
}

void SwingfallSaveHelper::SaveData(const Levels& levels) {
    PlayerPrefs::SetBoolArray(completedKey, Column(levels, &Level::isCompleted));
    for (const auto& [key, member] : savedNumbers) PlayerPrefs::SetIntArray(key, Column(levels, member));
}

}  // namespace minigames
