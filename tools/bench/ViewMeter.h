#pragma once

#include "bench/Timings.h"
#include "play/Observer.h"

namespace bench {

inline constexpr int pictureWidth = 540;
inline constexpr int pictureHeight = 960;

/// Prints a line for each picture of a play script: what that view costs to draw, beside an empty frame, and
/// what the game's steps have cost since the picture before.
class ViewMeter : public play::Observer {
public:
    explicit ViewMeter(int measuredFrames) : frames(measuredFrames) {}

    void PrintHeading() const;
    void OnFrame(std::chrono::nanoseconds took) override { steps.Add(took); }
    void OnShot(play::Session& session, const std::string& name) override;

private:
    int frames;
    Timings steps;
};

}  // namespace bench
