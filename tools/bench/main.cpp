// pibbo-bench [VIEW | SCENE | TEMPLATE[+TEMPLATE...]]...
// Prints what a frame and a step of the game cost, beside the cost of an empty frame in the same run.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "app/Game.h"
#include "bench/Views.h"
#include "engine/app/Application.h"
#include "engine/assets/Template.h"
#include "engine/render/Renderer.h"
#include "platform/OffscreenContext.h"
#include "platform/SimulatedDevice.h"

namespace bench {

namespace {

using namespace engine;

constexpr int pictureWidth = 540;
constexpr int pictureHeight = 960;
constexpr int measuredFrames = 120;
constexpr std::uint64_t seed = 1;

/// The times that one piece of work took, in milliseconds.
class Timings {
public:
    void Measure(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double Median() {
        std::ranges::sort(samples);
        return samples[samples.size() / 2];
    }

private:
    std::vector<double> samples;
};

View ViewNamed(const std::string& name) {
    const auto standard = std::ranges::find(standardViews, name, &View::name);
    if (standard != standardViews.end()) return *standard;

    View view{.name = name};
    std::istringstream parts(name);
    for (std::string part; std::getline(parts, part, '+');) view.templates.push_back(part);
    return view;
}

void SetUp(app::Game& game, View view) {
    if (view.scene.empty() && !Content::Current().Has(Template::kind, view.templates.at(0))) {
        view.scene = view.templates.front();
        view.templates.erase(view.templates.begin());
    }
    if (!view.scene.empty()) game.Start(seed, view.scene);
    Application::Step();

    for (const std::string& address : view.templates) Instantiate(address).SetActive(true);
    for (int frame = 0; frame < RoundToInt(view.settleSeconds * Time::framesPerSecond); ++frame)
        Application::Step();
}

void Measure(const View& view) {
    platform::SimulatedDevice device;
    app::Game game;
    SetUp(game, view);

    // The first frame also compiles shaders and uploads models.
    Renderer renderer;
    Timings first;
    first.Measure([&] { renderer.DrawAndWait(pictureWidth, pictureHeight); });

    // Taking turns lets whatever else the machine is doing weigh on the floor and the frame alike.
    Timings step;
    Timings floor;
    Timings frame;
    for (int round = 0; round < measuredFrames; ++round) {
        step.Measure(Application::Step);
        floor.Measure([&] { renderer.ClearAndWait(pictureWidth, pictureHeight); });
        frame.Measure([&] { renderer.DrawAndWait(pictureWidth, pictureHeight); });
    }

    const FrameStatistics& cost = renderer.Statistics();
    fmt::print("{:<32}{:>9.2f}{:>9.2f}{:>8.1f}{:>11}{:>7}{:>9.3f}{:>10.0f}\n", view.name, floor.Median(),
               frame.Median(), frame.Median() / floor.Median(), cost.triangles, cost.drawCalls, step.Median(),
               first.Median());
    Application::Quit();
}

void Run(const std::vector<std::string>& names) {
    std::vector<View> views = names.empty() ? standardViews : std::vector<View>();
    for (const std::string& name : names) views.push_back(ViewNamed(name));

    const platform::OffscreenContext context;
    fmt::print("{} x {} with 4 samples a pixel; medians of {} frames, in milliseconds\n\n", pictureWidth,
               pictureHeight, measuredFrames);
    fmt::print("{:<32}{:>9}{:>9}{:>8}{:>11}{:>7}{:>9}{:>10}\n", "view", "empty", "frame", "ratio",
               "triangles", "calls", "step", "1st frame");
    for (const View& view : views) Measure(view);
}

}  // namespace

}  // namespace bench

int main(int argumentCount, char** arguments) {
    try {
        bench::Run({arguments + 1, arguments + argumentCount});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
