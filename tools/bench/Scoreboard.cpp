/*
 * Appends each reading to a text file in a temporary folder, and at the end reads the file back
 * and prints the goals with their worst readings. The state is in the file and not in memory, so
 * what one process records another can print. Record writes the lines that ReadAll parses, so the
 * two must agree on the order of the fields. Print goes through the goals in their order here and
 * hands the readings of each to PrintFigure.
 */
#include "bench/Scoreboard.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <vector>

namespace bench {
namespace {

constexpr const char* readingsFile = "readings";
constexpr std::ptrdiff_t mostPlacesShown = 5;

struct Goal {
    Figure figure;
    std::string_view name;
    double most;
    std::string_view unit;
};

constexpr std::array goals{
    Goal{Figure::Frame, "Median frame, in empty frames", 9, "ms"},
    Goal{Figure::Jitter, "99th percentile, in median frames", 1.5, "ms"},
    Goal{Figure::Triangles, "Triangles", 70'000, ""},
    Goal{Figure::DrawCalls, "Draw calls", 100, ""},
    Goal{Figure::Step, "Step without drawing, in empty frames", 0.2, "ms"},
    Goal{Figure::Launch, "Launch to the first picture, in bare launches", 4, "ms"},
    Goal{Figure::RoomChange, "Longest frame of a room change, in median frames", 3, "ms"},
    Goal{Figure::DialogOpening, "Longest frame of a dialog's opening, in median frames", 3, "ms"},
    Goal{Figure::PeakMemory, "Peak memory, in that of a bare surface", 2.5, "MB"},
    Goal{Figure::Growth, "Megabytes gained over many scene switches", 0.5, ""},
    Goal{Figure::MinimizedFrames, "Frames while minimised", 0, ""},
    Goal{Figure::MinimizedLoad, "Per cent of a processor while minimised", 1, ""},
    Goal{Figure::InstalledSize, "Megabytes installed", 60, ""},
};

struct Reading {
    double measured = 0;
    double floor = 0;
    std::string place;

    // A floor of 0 stands for no floor: 12 over a floor of 4 gives 3, but 12 over 0 stays 12.
    double Value() const { return floor > 0 ? measured / floor : measured; }
};

std::map<Figure, std::vector<Reading>> ReadAll(const std::filesystem::path& path) {
    std::map<Figure, std::vector<Reading>> readings;
    std::ifstream file(path);
    int figure = 0;
    Reading reading;
    // The place may hold spaces, so it comes last and takes the rest of the line. Reading ends at
    // the first line that does not parse.
    while (std::getline(file >> figure >> reading.measured >> reading.floor >> std::ws, reading.place)) {
        readings[static_cast<Figure>(figure)].push_back(reading);
    }
    return readings;
}

void PrintReading(const Reading& reading, std::string_view unit) {
    const std::string parts =
        reading.floor > 0 ? fmt::format("{:.2f} / {:.2f} {}", reading.measured, reading.floor, unit) : "";
    // A ratio such as 3.2 is shown as 3.20, a count such as 70000 without decimals.
    const int decimals = reading.Value() < 100 ? 2 : 0;
    fmt::print("  {:>9.{}f}  {:<44}{}\n", reading.Value(), decimals, reading.place, parts);
}

void PrintFigure(const Goal& goal, std::vector<Reading> readings) {
    // The largest come first, so the misses stand at the front and the cut below keeps the worst.
    // The list is this function's own copy, free to be sorted and cut.
    std::ranges::sort(readings, std::greater(), &Reading::Value);
    const std::ptrdiff_t misses =
        std::ranges::count_if(readings, [&goal](const Reading& one) { return one.Value() > goal.most; });

    fmt::print("{}: at most {}, {}", goal.name, goal.most, misses == 0 ? "met" : "MISSED");
    if (misses > 0 && readings.size() > 1) fmt::print(" in {} of {}", misses, readings.size());
    if (readings.size() > 2) fmt::print("; the middle one is {:.5g}", readings[readings.size() / 2].Value());
    fmt::print("\n");

    // A goal that is met still shows its worst reading, and 8 misses show 5. There must be at
    // least one reading, or this would add a blank one; Print calls this just for figures that
    // have some.
    readings.resize(std::clamp<std::ptrdiff_t>(misses, 1, mostPlacesShown));
    for (const Reading& reading : readings) PrintReading(reading, goal.unit);
}

}  // namespace

void Scoreboard::Record(Figure figure, std::string_view place, double measured, double floor) const {
    // The stream is a temporary that closes at the end of this statement, so the line is in the
    // file even if the process then ends abruptly.
    std::ofstream(folder.Path() / readingsFile, std::ios::app)
        << fmt::format("{} {} {} {}\n", static_cast<int>(figure), measured, floor, place);
}

void Scoreboard::Print() const {
    std::map<Figure, std::vector<Reading>> readings = ReadAll(folder.Path() / readingsFile);
    fmt::print("\nEach figure with its goal, and where it is worst\n");
    for (const Goal& goal : goals) {
        if (readings.contains(goal.figure)) {
            PrintFigure(goal, readings[goal.figure]);
        } else {
            fmt::print("{}: not measured by these scripts\n", goal.name);
        }
    }
}

}  // namespace bench
