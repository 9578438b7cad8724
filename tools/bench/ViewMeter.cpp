#include "bench/ViewMeter.h"

#include <fmt/core.h>

#include "bench/StartUp.h"
#include "engine/render/Renderer.h"
#include "play/Session.h"

namespace bench {

void ViewMeter::PrintHeading() const {
    fmt::print("{} x {} with 4 samples a pixel; milliseconds, the median of {} frames\n", pictureWidth,
               pictureHeight, frames);
    fmt::print("{:<40}{:>7}{:>7}{:>7}{:>7}{:>11}{:>7}{:>7}{:>7}{:>9}{:>9}\n", "view", "empty", "frame",
               "ratio", "99 %", "triangles", "calls", "first", "step", "longest", "peak MB");
}

void ViewMeter::OnShot(play::Session& session, const std::string& name) {
    engine::Renderer& renderer = session.Renderer();
    const auto clear = [&renderer] { renderer.ClearAndWait(pictureWidth, pictureHeight); };
    const auto draw = [&renderer] { renderer.DrawAndWait(pictureWidth, pictureHeight); };

    // The first frame also uploads whatever has not been seen before.
    Timings first;
    first.Measure(draw);

    // Taking turns lets whatever else the machine is doing weigh on the floor and the frame alike.
    Timings floor;
    Timings frame;
    for (int round = 0; round < frames; ++round) {
        floor.Measure(clear);
        frame.Measure(draw);
    }

    const std::string view = session.RunOptions().script.stem() / std::filesystem::path(name).stem();
    const engine::FrameStatistics& cost = renderer.Statistics();
    fmt::print("{:<40}{:>7.2f}{:>7.2f}{:>7.1f}{:>7.2f}{:>11}{:>7}{:>7.0f}{:>7.3f}{:>9.1f}{:>9.0f}\n", view,
               floor.Median(), frame.Median(), frame.Median() / floor.Median(), frame.Percentile(0.99),
               cost.triangles, cost.drawCalls, first.Median(), steps.Median(), steps.Longest(),
               PeakMegabytes());
    steps = {};
}

}  // namespace bench
