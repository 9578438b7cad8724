#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "platform/FileDescriptor.h"
#include "platform/StartError.h"
#include "platform/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// No file of this process can be written for as long as this lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit before{};
    void (*handlerBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStore Open() {
        return {folder.Path(), [this](const std::string& message) { troubles.push_back(message); }};
    }

    void SaveCoins(int coins) {
        PreferenceStore store = Open();
        store.SetInt("Coins", coins);
        store.SetString("Padding", std::string(20'000, 'x'));
        store.Save();
        store.Commit();
    }

    TemporaryFolder folder;
    fs::path file = folder.Path() / "preferences.db";
    std::vector<std::string> troubles;
};

TEST_F(PreferenceStoreTest, KeepsWhatWasCommittedWithItsType) {
    const std::string awkward("'; DROP TABLE \0\xff", 16);
    {
        PreferenceStore store = Open();
        store.SetInt("Gone", 1);
        store.Commit();
        store.DeleteAll();
        store.SetInt("Int", -2'147'483'647);
        store.SetFloat("WholeFloat", 3);
        store.SetFloat("Float", 0.1f);
        store.SetString("Digits", "150");
        store.SetString("Empty", "");
        store.SetString(awkward, awkward);
        store.Commit();
        store.SetInt("Uncommitted", 1);
        store.Save();
    }
    const PreferenceStore store = Open();
    const PreferenceStore::Values expected{{"Int", -2'147'483'647}, {"WholeFloat", 3.0f}, {"Float", 0.1f},
                                           {"Digits", "150"},       {"Empty", ""},        {awkward, awkward}};
    EXPECT_EQ(store.All(), expected);
    EXPECT_EQ(store.GetInt("Digits", 7), 7);
    EXPECT_TRUE(troubles.empty());
}

TEST_F(PreferenceStoreTest, KilledAtAnyMomentItOpensToTheEndOfAFrame) {
    const auto paddingOf = [](int frame) { return std::string(frame % 7 * 3000, 'x'); };
    std::mt19937 random(1);
    for (int life = 0; life < 20; ++life) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const FileDescriptor committedFrames(ends[0]);
        const pid_t game = fork();
        if (game == 0) {
            PreferenceStore store = Open();
            for (int frame = store.GetInt("Hats") + 1;; ++frame) {
                store.SetInt("Coins", -frame);
                store.SetString("Padding", paddingOf(frame));
                if (frame % 10 == 0) store.Save();
                store.SetInt("Hats", frame);
                store.Commit();
                if (write(ends[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        close(ends[1]);

        // Every other life is sure to get as far as playing; the rest may die while opening the file.
        int lastCommitted = 0;
        if (life % 2 == 1) ASSERT_GT(read(committedFrames.Get(), &lastCommitted, sizeof lastCommitted), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        for (int frame = 0; read(committedFrames.Get(), &frame, sizeof frame) > 0;) lastCommitted = frame;

        const PreferenceStore store = Open();
        const int frame = store.GetInt("Hats");
        ASSERT_GE(frame, lastCommitted);
        ASSERT_EQ(store.GetInt("Coins"), -frame);
        ASSERT_EQ(store.GetString("Padding"), paddingOf(frame));
        ASSERT_TRUE(troubles.empty()) << troubles.front();
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    SaveCoins(150);
    const std::string sound = ReadFile(file);
    const std::array damages{std::string(), sound.substr(0, 4096), sound.substr(0, sound.size() - 100),
                             std::string(8192, 'g'),
                             sound.substr(0, 4096) + std::string(sound.size() - 4096, 'g')};
    std::size_t count = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++count);
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_EQ(Open().GetInt("Coins"), 150);
        EXPECT_EQ(Open().GetInt("Coins"), 150);
        EXPECT_EQ(troubles.size(), count);

        const fs::path aside = folder.Path() / ("preferences.damaged-" + std::to_string(count) + ".db");
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), damaged);
    }
}

TEST_F(PreferenceStoreTest, WithNoGoodCopyADamagedFileMeansANewGame) {
    std::ofstream(file) << "not a database";
    SaveCoins(5);
    EXPECT_EQ(Open().GetInt("Coins"), 5);
    EXPECT_EQ(troubles.size(), 1);
    EXPECT_EQ(ReadFile(folder.Path() / "preferences.damaged-1.db"), "not a database");
}

TEST_F(PreferenceStoreTest, OnAFullDiskItSaysSoOncePlaysOnAndTriesAgain) {
    constexpr int manyFrames = 600;
    SaveCoins(150);
    {
        std::optional<FullDisk> fullDisk(std::in_place);
        PreferenceStore store = Open();
        for (int frame = 0; frame < manyFrames; ++frame) {
            store.SetInt("Coins", store.GetInt("Coins") + 1);
            store.Commit();
        }
        fullDisk.reset();
        for (int frame = 0; frame < manyFrames; ++frame) store.Commit();
    }
    EXPECT_EQ(Open().GetInt("Coins"), 150 + manyFrames);
    ASSERT_EQ(troubles.size(), 1);
    EXPECT_TRUE(troubles.front().starts_with("The game cannot be saved"));
}

TEST_F(PreferenceStoreTest, ASecondCopyRefusesToStartUntilTheFirstHasEnded) {
    {
        const PreferenceStore first = Open();
        EXPECT_THROW(Open(), StartError);
    }
    EXPECT_NO_THROW(Open());
}

}  // namespace
}  // namespace platform
