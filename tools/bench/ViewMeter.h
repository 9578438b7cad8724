#pragma once

#include <optional>

#include "bench/Scoreboard.h"
#include "bench/Timings.h"
#include "play/Observer.h"

namespace engine {
struct FrameStatistics;
}

namespace bench {

inline constexpr int pictureWidth = 540;
inline constexpr int pictureHeight = 960;

/// Measures a play script from inside the game. For each of its pictures it prints what that view costs to
/// draw, beside an empty frame, and what the game's steps have cost since the picture before.
class ViewMeter : public play::Observer {
public:
    ViewMeter(const Scoreboard& board, int measuredFrames, double bareMemory)
        : scoreboard(board), frames(measuredFrames), bareMegabytes(bareMemory) {}

    void PrintHeading() const;
    void RunFrame(play::Session& session, const std::function<void()>& step) override;
    void OnShot(play::Session& session, const std::string& name) override;

    /// Has every frame drawn from now on, as a window would.
    void SetDrawing(bool on) { drawsEveryFrame = on; }
    /// Plays and draws for so long, and records the longest frame beside the median one.
    void Watch(play::Session& session, Figure figure, const std::string& name, double seconds);
    /// The first call notes the allocated memory, and each later one records its growth since.
    void Weigh(const std::string& name);

private:
    /// Prints a picture's line and records its figures, with the steps since the picture before.
    void Report(const std::string& view, Timings& floor, Timings& frame, const engine::FrameStatistics& cost);

    const Scoreboard& scoreboard;
    int frames;
    double bareMegabytes;

    bool drawsEveryFrame = false;
    Timings steps;
    /// Steps with their drawing, since the last watch ended or the last picture.
    Timings wholeFrames;
    std::optional<double> firstWeight;
};

}  // namespace bench
