/*
 * Times the frames of a play script and passes the results to the scoreboard. RunFrame gathers the
 * steps between pictures. OnShot then times the view against a cleared frame, reports both
 * together with those steps, and empties the samples for the next picture. Watch uses the same
 * whole frames for a stretch of play, and Weigh compares allocated memory with its first call.
 */
#include "bench/ViewMeter.h"

#include <fmt/core.h>

#include "bench/Memory.h"
#include "engine/render/Renderer.h"
#include "play/Session.h"

namespace bench {
namespace {

std::string PlaceOf(const play::Session& session, const std::string& name) {
    // A script `tools/bench/views.play` with a picture `door.png` gives `views/door`.
    return session.RunOptions().script.stem() / std::filesystem::path(name).stem();
}

double TimeDrawing(play::Session& session) {
    engine::Renderer& renderer = session.Renderer();
    return Measure([&renderer] { renderer.DrawAndWait(pictureWidth, pictureHeight); });
}

double TimeClearing(play::Session& session) {
    engine::Renderer& renderer = session.Renderer();
    return Measure([&renderer] { renderer.ClearAndWait(pictureWidth, pictureHeight); });
}

}  // namespace

void ViewMeter::PrintHeading() const {
    fmt::print("{} x {} with 4 samples a pixel; milliseconds {}, the median of {} frames\n", pictureWidth,
               pictureHeight, Clock::countsProcessorTime ? "of processor time" : "on the wall", frames);
    fmt::print("{:<40}{:>7}{:>7}{:>7}{:>7}{:>11}{:>7}{:>7}{:>9}{:>9}\n", "view", "empty", "frame", "ratio",
               "99 %", "triangles", "calls", "step", "longest", "peak MB");
}

void ViewMeter::RunFrame(play::Session& session, const std::function<void()>& step) {
    // Measuring is also what runs the step, so it must happen exactly once here, whether or not
    // the frame is drawn.
    const double stepping = Measure(step);
    steps.Add(stepping);
    if (drawsEveryFrame) wholeFrames.Add(stepping + TimeDrawing(session));
}

void ViewMeter::OnShot(play::Session& session, const std::string& name) {
    // The first frame also uploads whatever has not been seen before.
    TimeDrawing(session);

    // Taking turns lets whatever else the machine is doing weigh on the floor and the frame alike.
    Timings floor;
    Timings frame;
    for (int round = 0; round < frames; ++round) {
        floor.Add(TimeClearing(session));
        frame.Add(TimeDrawing(session));
    }
    // The last thing drawn was the view and not the empty frame, so the statistics are asked for
    // at this point.
    Report(PlaceOf(session, name), floor, frame, session.Renderer().Statistics());
    steps = {};
    wholeFrames = {};
}

void ViewMeter::Report(const std::string& view, Timings& floor, Timings& frame,
                       const engine::FrameStatistics& cost) {
    fmt::print("{:<40}{:>7.2f}{:>7.2f}{:>7.1f}{:>7.2f}{:>11}{:>7}{:>7.3f}{:>9.1f}{:>9.0f}\n", view,
               floor.Median(), frame.Median(), frame.Median() / floor.Median(), frame.Percentile(0.99),
               cost.triangles, cost.drawCalls, steps.Median(), steps.Longest(), PeakMegabytes());

    scoreboard.Record(Figure::Frame, view, frame.Median(), floor.Median());
    // Here the view's own median is the floor: 6 ms over a median of 4 ms gives 1.5, which still
    // meets the goal. With 40 frames the 99th percentile is sample 39 counted from 0, so it is the
    // longest one.
    scoreboard.Record(Figure::Jitter, view, frame.Percentile(0.99), frame.Median());
    scoreboard.Record(Figure::Triangles, view, cost.triangles);
    scoreboard.Record(Figure::DrawCalls, view, cost.drawCalls);
    scoreboard.Record(Figure::Step, view, steps.Median(), floor.Median());
    scoreboard.Record(Figure::PeakMemory, view, PeakMegabytes(), bareMegabytes);
}

void ViewMeter::Watch(play::Session& session, Figure figure, const std::string& name, double seconds) {
    // Without drawing, RunFrame adds nothing to `wholeFrames`, and both times below would come out
    // as 0.
    if (!drawsEveryFrame) throw play::Failure("this needs `drawing on` before it");
    // The frames played meanwhile come back through RunFrame, which fills `wholeFrames`.
    session.Wait(seconds);
    const std::string place = PlaceOf(session, name);
    fmt::print("{:<47}{:>7.2f}  longest {:.1f}\n", place, wholeFrames.Median(), wholeFrames.Longest());
    scoreboard.Record(figure, place, wholeFrames.Longest(), wholeFrames.Median());
    wholeFrames = {};
}

void ViewMeter::Weigh(const std::string& name) {
    // Drops the samples so far, so that the frames before a weighing do not count towards the next
    // picture or watch.
    steps = {};
    wholeFrames = {};
    if (firstWeight) {
        // The first weight stays the baseline, so small gains add up from call to call: 100 MB at
        // first and 100.4 MB now record 0.4.
        scoreboard.Record(Figure::Growth, name, AllocatedMegabytes() - *firstWeight);
        scoreboard.Record(Figure::PeakMemory, name, PeakMegabytes(), bareMegabytes);
    } else {
        firstWeight = AllocatedMegabytes();
    }
}

}  // namespace bench
