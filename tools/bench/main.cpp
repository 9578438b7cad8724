// pibbo-bench [--frames N] [--processor-time] [SCRIPT | FOLDER]...
// Plays the scripts, by default those of tools/bench and tests/play, measures each view of which they take a
// picture, and ends with every figure beside its goal.

#include <fmt/core.h>

#include <cstdio>
#include <set>
#include <span>

#include "bench/ViewMeter.h"
#include "bench/WholeProgram.h"
#include "platform/Desktop.h"
#include "play/Runner.h"

namespace {

namespace fs = std::filesystem;

void AddScripts(const fs::path& path, std::set<fs::path>& scripts) {
    if (!is_directory(path)) {
        scripts.insert(path);
        return;
    }
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(path)) {
        if (file.path().extension() == ".play") scripts.insert(file.path());
    }
}

struct Request {
    int frames = 40;
    std::set<fs::path> scripts;
};

Request ReadRequest(std::span<char*> arguments) {
    Request request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--frames" && index + 1 < arguments.size()) {
            request.frames = std::stoi(arguments[++index]);
        } else if (argument == "--processor-time") {
            bench::Clock::countsProcessorTime = true;
        } else {
            AddScripts(argument, request.scripts);
        }
    }
    if (request.scripts.empty()) {
        for (const char* folder : {"tools/bench", "tests/play"}) AddScripts(folder, request.scripts);
    }
    return request;
}

bool Run(const Request& request) {
    const bench::Scoreboard scoreboard;
    const double bareMegabytes = bench::MeasureWholeProgram(scoreboard);
    bench::ViewMeter meter(scoreboard, request.frames, bareMegabytes);
    meter.PrintHeading();
    bool passed = true;
    for (const fs::path& script : request.scripts) {
        const fs::path shotFolder = platform::ProgramFolder() / "shots" / script.stem();
        passed &= play::RunScript({.script = script, .shotFolder = shotFolder, .observer = &meter});
    }
    scoreboard.Print();
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    // The lines are printed by the game's processes, which may end without warning.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Run(ReadRequest(std::span(argv, argc).subspan(1))) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
