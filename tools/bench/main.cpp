// pibbo-bench [--frames N] [SCRIPT | FOLDER]...
// Plays the scripts, by default all of tests/play, and measures each view of which they take a picture.

#include <fmt/core.h>

#include <cstdio>
#include <set>
#include <span>

#include "bench/StartUp.h"
#include "bench/ViewMeter.h"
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

bool Run(std::span<char*> arguments) {
    int frames = 40;
    if (arguments.size() >= 2 && std::string_view(arguments[0]) == "--frames") {
        frames = std::stoi(arguments[1]);
        arguments = arguments.subspan(2);
    }
    std::set<fs::path> scripts;
    for (const char* path : arguments) AddScripts(path, scripts);
    if (arguments.empty()) AddScripts("tests/play", scripts);

    bench::MeasureStartUp();
    bench::ViewMeter meter(frames);
    meter.PrintHeading();
    bool passed = true;
    for (const fs::path& script : scripts) {
        const fs::path shotFolder = platform::ProgramFolder() / "shots" / script.stem();
        passed &= play::RunScript({.script = script, .shotFolder = shotFolder, .observer = &meter});
    }
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    // The lines are printed by the game's processes, which may end without warning.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Run(std::span(argv, argc).subspan(1)) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
