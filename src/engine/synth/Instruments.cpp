/*
 * Holds the fixed tables of instruments and drum pieces and looks them up by the names that
 * content uses. An instrument's name is read from a node, which checks the choice, while a drum's
 * name may be unknown and then gives nothing.
 */
#include "engine/synth/Instruments.h"

#include <algorithm>
#include <array>

#include "engine/assets/Node.h"

namespace engine::synth {

namespace {

// Each row is name, program, ring time and bank, with the last two left at 0 where they do not
// matter. Rows may share a program and differ by bank, as guitar and ukulele do.
constexpr auto instruments = std::to_array<Instrument>({
    {"piano", 0},
    {"electricPiano", 4},
    {"harpsichord", 6},
    {"celesta", 8, 0.4f},
    {"glockenspiel", 9, 0.4f},
    {"musicBox", 10, 0.6f},
    {"vibraphone", 11, 0.4f},
    {"marimba", 12, 0.4f},
    {"xylophone", 13, 0.3f},
    {"dulcimer", 15, 0.4f},
    {"accordion", 21},
    {"guitar", 24, 0.3f},
    {"ukulele", 24, 0.15f, 8},
    {"uprightBass", 32},
    {"fingerBass", 33},
    {"synthBass", 38},
    {"pizzicato", 45, 0.3f},
    {"harp", 46, 0.7f},
    {"strings", 48},
    {"trumpet", 56},
    {"tuba", 58},
    {"horn", 60},
    {"brass", 61},
    {"oboe", 68},
    {"bassoon", 70},
    {"clarinet", 71},
    {"flute", 73},
    {"recorder", 74},
    {"panFlute", 75},
    {"whistle", 78},
    {"ocarina", 79},
    {"squareLead", 80},
    {"warmPad", 89},
    {"banjo", 105, 0.2f},
    {"koto", 107, 0.4f},
    {"kalimba", 108, 0.4f},
    {"fiddle", 110},
    {"steelDrum", 114, 0.3f},
    {"drums", 0, 0.6f, Instrument::drumBank},
});

// Each row is name, key and decibels.
constexpr auto drums = std::to_array<Drum>({
    {"kick", 36, -2},      {"stick", 37, -8},   {"snare", 38, -6},    {"clap", 39, -7},
    {"lowTom", 41, -2},    {"hat", 42, -17},    {"tom", 47, -3},      {"tambourine", 54, -13},
    {"splash", 55, -11},   {"bongo", 60, -5},   {"lowBongo", 61, -5}, {"conga", 63, -4},
    {"lowConga", 64, -2},  {"clave", 75, -9},   {"block", 76, -7},    {"lowBlock", 77, -7},
    {"triangle", 81, -17}, {"shaker", 82, -17}, {"sleigh", 83, -12},  {"castanet", 85, -7},
});

}  // namespace

// The names are copied in table order, so the index of the choice is also the index of the
// instrument. The reference points into the constant table and stays valid for the whole run.
const Instrument& ReadInstrument(const Node& name) {
    std::array<std::string_view, instruments.size()> names;
    std::ranges::transform(instruments, names.begin(), &Instrument::name);
    return instruments[name.AsChoice(names)];
}

// The name must match exactly. `ReadStrikes` turns an empty result into an error.
std::optional<Drum> FindDrum(std::string_view name) {
    const auto* drum = std::ranges::find(drums, name, &Drum::name);
    return drum == drums.end() ? std::nullopt : std::optional(*drum);
}

}  // namespace engine::synth
