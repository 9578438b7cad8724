#pragma once

namespace engine {

/// Why the application is paused. It plays again when no reason is left.
enum class PauseReason {
    /// No frames run and nothing is drawn.
    Minimized,
    /// Frames go on, for the objects marked with Object::SetRunsWhilePaused alone.
    FullScreenAd,
};

/// Joins the current world to the current device. A window or a play script decides when frames happen.
class Application {
public:
    /// One whole frame: the device's answers, input, the world's step, and the commit of what it saved.
    static void Step();

    /// Components hear one pause and one resume, however the reasons overlap.
    static void SetPaused(PauseReason reason, bool paused);
    static bool IsPausedBy(PauseReason reason);
    /// Lets real time pass while the game is minimised.
    static void Idle(double seconds);

    /// Runs the quit and disable steps, and puts what they saved on the disk.
    static void Quit();
};

}  // namespace engine
