#pragma once

namespace engine {

/// Turns real time into a whole number of fixed frames, whatever the display's rate.
class FramePacer {
public:
    /// A device that falls further behind than this plays slower, and does not try to catch up.
    static constexpr int mostFramesAtOnce = 8;

    /// How many frames to run now that this much more time has passed.
    int Advance(double seconds);
    double SecondsToNextFrame() const;

private:
    double framesOwed = 0;
};

}  // namespace engine
