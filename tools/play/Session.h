#pragma once

#include <memory>
#include <vector>

#include "Options.h"
#include "Progress.h"
#include "Vocabulary.h"
#include "engine/core/Handle.h"

namespace app {
class Game;
}

namespace engine {
class Renderer;
}

namespace play {

/// One life of the game on a simulated device and a virtual clock, as the commands of a script see it. Pass
/// it as the owner when listening to a channel.
class Session : public engine::Tracked {
public:
    static constexpr int defaultShotWidth = 540;

    Session(Options runOptions, const std::filesystem::path& saveFolder, Progress& runProgress);
    ~Session() override;

    /// Runs a command or a check with its words.
    template <class Result>
    Result Run(const Term<Result>& term, std::span<const Word> words) {
        if (term.when == When::Playing && !IsPlaying()) throw Failure("this needs `start` before it");
        Arguments arguments(words, term.usage);
        if constexpr (std::is_void_v<Result>) {
            term.run(*this, arguments);
            arguments.ExpectEnd();
        } else {
            Result result = term.run(*this, arguments);
            arguments.ExpectEnd();
            return result;
        }
    }

    platform::SimulatedDevice& Device() { return device; }
    const Options& RunOptions() const { return options; }

    /// Loads the first scene and runs its first frame.
    void Start();
    /// For this life and the later ones.
    void SetFirstScene(const std::string& name);
    bool IsPlaying() const { return stage == Stage::Playing; }
    bool HasEnded() const { return stage == Stage::Ended; }

    static std::int64_t FramesIn(double seconds);
    /// Fails when the game logs an exception.
    void StepFrame();
    void Wait(double seconds);
    std::int64_t FramesPlayed() const { return framesPlayed; }
    void BeforeEachFrame(std::function<void()> action) { frameActions.push_back(std::move(action)); }

    /// Minimises the game for so long, and brings it back.
    void StayAway(double seconds);
    /// Ends this life properly. The script goes on in the next, before `start`.
    void Quit();
    /// Ends this life, properly or by sudden death, and starts the next one so much later.
    void Restart(double secondsLater);
    [[noreturn]] void Kill(double secondsLater);

    /// Made on first use: most frames of a script are never drawn.
    engine::Renderer& Renderer();
    /// Draws the screen into a file in the shot folder, and returns its path.
    std::filesystem::path Shoot(const std::string& name, int width = defaultShotWidth);

    /// Each life has random numbers of its own.
    std::uint64_t LifeSeed() const { return seed + progress.life; }

    std::uint64_t seed = 1;
    /// Otherwise any trouble with the save fails the script.
    bool expectsSaveTrouble = false;

private:
    enum class Stage { NotStarted, Playing, Ended };
    struct Drawing;

    void MoveClock(double seconds);
    void HandOver(double secondsLater);

    Options options;
    Progress& progress;
    platform::SimulatedDevice device;
    std::unique_ptr<Drawing> drawing;
    std::unique_ptr<app::Game> game;
    std::vector<std::function<void()>> frameActions;
    Stage stage = Stage::NotStarted;
    std::int64_t framesPlayed = 0;
};

}  // namespace play
