/*
 * Pins down how arrays are saved in the preferences and what reading does with missing, short or
 * damaged values. Saved strings are compared literally, because saves already on a device must
 * stay readable. The plain getters return a stored array at its own length, and the padded ones
 * fill it up to the length asked for.
 */
#include "framework/core/PlayerPrefs.h"

#include "framework/FrameworkTest.h"

namespace framework {
namespace {

using PlayerPrefsTest = FrameworkTest;
using Bools = std::vector<bool>;
using Ints = std::vector<int>;

TEST_F(PlayerPrefsTest, ArraysAreSavedInTheirFixedFormAndReadBackWhateverSizeIsAsked) {
    const std::vector<std::pair<Ints, std::string>> intCases{
        {{}, "AQ=="}, {{1, -1}, "AQEAAAD/////"}, {{0x01020304}, "AQQDAgE="}};
    for (const auto& [values, saved] : intCases) {
        PlayerPrefs::SetIntArray("key", values);
        EXPECT_EQ(device.Preferences().GetString("key"), saved);
        // Default 9 and size 7 fit none of the cases, so an equal result shows that a stored array
        // is neither padded nor cut.
        EXPECT_EQ(PlayerPrefs::GetIntArray("key", 9, 7), values);
    }

    // Flags are packed as bits, so eight fill one byte and the ninth needs another; these two
    // cases stand on either side of that border.
    const std::vector<std::pair<Bools, std::string>> boolCases{{{}, "AgAAAAA="},
                                                               {{true, false, true}, "AgMAAAAF"},
                                                               {Bools(8, true), "AggAAAD/"},
                                                               {Bools(9, true), "AgkAAAD/AQ=="}};
    for (const auto& [values, saved] : boolCases) {
        PlayerPrefs::SetBoolArray("key", values);
        EXPECT_EQ(device.Preferences().GetString("key"), saved);
        EXPECT_EQ(PlayerPrefs::GetBoolArray("key", true, 20), values);
    }
}

TEST_F(PlayerPrefsTest, MissingKeysAndElementsTakeTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetBoolArray("missing", true, 3), Bools(3, true));
    PlayerPrefs::SetIntArray("short", {4});
    // One stored element and a size of 3 give 4 and then the default twice.
    EXPECT_EQ(PlayerPrefs::GetPaddedIntArray("short", 7, 3), (Ints{4, 7, 7}));
    // A count of 10 over a single byte of bits.
    PlayerPrefs::SetString("cut", "AgoAAAAB");
    // Flags beyond the stored bits read as false; the saved count still decides the length.
    Bools expected(10, false);
    expected[0] = true;
    EXPECT_EQ(PlayerPrefs::GetBoolArray("cut"), expected);

    PlayerPrefs::SetInt("two", 2);
    // The key exists, so the default of true is not used, and a number other than 1 does not pass
    // for true here.
    EXPECT_FALSE(PlayerPrefs::GetBool("two", true));
}

TEST_F(PlayerPrefsTest, ADamagedArrayIsReportedAndLeftAsItIs) {
    struct Case {
        std::string key;
        std::string saved;
        bool readAsBools;
        // The message the read has to log.
        std::string line;
    };
    const std::vector<Case> cases{
        {"stray", "AQEAAAAH", false, "Corrupt preference file for stray"},
        {"empty", "", false, "Corrupt preference file for empty"},
        {"garbage", "AQ!!AAA=", false, "Corrupt preference file for garbage"},
        {"bools", "AgAAAAA=", false, "bools is not a Int32 array"},
        {"ints", "AQQDAgE=", true, "ints is not a boolean array"},
        {"negative", "Av////8=", true, "Corrupt preference file for negative"},
        {"tiny", "Ag==", true, "Corrupt preference file for tiny"},
    };
    for (const auto& [key, saved, readAsBools, line] : cases) {
        PlayerPrefs::SetString(key, saved);
        // Both getters are given a size of 2, so an empty result shows that damage is not treated
        // like a missing key, which would give two defaults.
        EXPECT_TRUE(readAsBools ? PlayerPrefs::GetBoolArray(key, true, 2).empty()
                                : PlayerPrefs::GetIntArray(key, 1, 2).empty())
            << key;
        EXPECT_TRUE(WasLogged(line)) << key;
        // Reading must not repair or delete the entry.
        EXPECT_EQ(PlayerPrefs::GetString(key), saved);
    }
    // The padded getter starts from that empty result and fills it with the default.
    EXPECT_EQ(PlayerPrefs::GetPaddedBoolArray("tiny", true, 2), Bools(2, true));
}

}  // namespace
}  // namespace framework
