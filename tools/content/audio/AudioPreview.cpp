// Draws sounds and scores as a sheet of waveforms over spectrograms, and lists their measures.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "engine/assets/Pipeline.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/render/Bitmap.h"
#include "engine/synth/Vorbis.h"

namespace engine::synth {

namespace {

constexpr int sheetWidth = 1800;
constexpr int gap = 6;
constexpr int waveHeight = 44;
constexpr int spectrumHeight = 150;
// The spectrogram spans 55 Hz to 55 * 2^8 = 14080 Hz. The help text of the previewer states this
// range, so it has to change along with these numbers.
constexpr float lowestHertz = 55;
constexpr float octavesShown = 8;
constexpr float decibelsShown = 55;

using Spectrum = std::vector<std::complex<float>>;

// Splits the samples into even and odd ones, transforms each half by itself and joins the results.
// The size must be a power of two, because an odd size above one would leave the last result
// unset; DrawCell passes 1024 or 4096. A single sample is its own transform and ends the
// recursion.
Spectrum Fourier(const Spectrum& samples) {
    const std::size_t half = samples.size() / 2;
    if (half == 0) return samples;
    Spectrum even;
    Spectrum odd;
    for (std::size_t i = 0; i < samples.size(); ++i) (i % 2 == 0 ? even : odd).push_back(samples[i]);
    even = Fourier(even);
    odd = Fourier(odd);

    Spectrum result(samples.size());
    for (std::size_t k = 0; k < half; ++k) {
        // Dividing one Duration by another leaves the plain fraction k / size. With 4 samples and
        // k = 1, the odd part is turned back by a quarter.
        const auto turned = odd[k] * std::polar(1.0f, -fullTurn * Duration(k) / Duration(samples.size()));
        result[k] = even[k] + turned;
        result[k + half] = even[k] - turned;
    }
    return result;
}

/// Scaled so that a full-scale sine reads 1.
Spectrum SpectrumAround(const Signal& signal, std::size_t middle, std::size_t window) {
    Spectrum samples(window);
    for (std::size_t i = 0; i < window; ++i) {
        // Samples before the start or past the end of the signal stay zero. The first test must
        // come first, as the unsigned subtraction in the second would wrap: with middle 0 and a
        // window of 1024, i from 0 to 511 is skipped.
        if (middle + i < window / 2 || middle + i - window / 2 >= signal.size()) continue;
        // A Hann taper whose mean is 1. A full-scale sine sums to window / 2 in its bin, which the
        // factor 2 / window brings to 1.
        const float taper = 1 - std::cos(fullTurn * Duration(i) / Duration(window));
        samples[i] = signal[middle + i - window / 2] * taper * 2 / static_cast<float>(window);
    }
    return Fourier(samples);
}

/// Black through plum and orange to white as `heat` goes from 0 to 1.
void Plot(Bitmap& bitmap, int x, int y, float heat) {
    static const std::array<Curve, 4> ramps{
        {{{12, 120, 247, 255}}, {{8, 40, 137, 250}}, {{24, 120, 58, 220}}, {{255}}}};
    std::ranges::transform(ramps, bitmap.At(x, y),
                           [heat](const Curve& ramp) { return static_cast<std::uint8_t>(ramp.At(heat)); });
}

Bitmap DrawCell(const Signal& signal, int width) {
    Bitmap cell(width, waveHeight + spectrumHeight);
    // At least one sample for each column: a signal shorter than the cell is wide repeats samples
    // in neighbouring columns.
    const std::size_t stride = std::max<std::size_t>(1, signal.size() / width);
    // Beyond ten seconds a longer window tells close pitches apart; a shorter clip gets the short
    // window, which places its onsets more exactly in time.
    const std::size_t window = signal.size() > Frames(10) ? 4096 : 1024;
    for (int x = 0; x < width; ++x) {
        const std::size_t first = std::min(signal.size() * x / width, signal.size() - stride);
        const float peak = Peak(std::span(signal).subspan(first, stride));
        for (int y = 0; y < waveHeight; ++y) {
            // The distance from the middle row, 1 at the top and 0 at row 22. A peak of 0.5
            // therefore lights rows 11 to 33, the same above and below whatever the sign of the
            // sample.
            const float height = std::abs(2 * static_cast<float>(y) / waveHeight - 1);
            Plot(cell, x, y, height <= peak ? 0.9f : 0.1f);
        }

        const Spectrum spectrum = SpectrumAround(signal, first, window);
        for (int y = 0; y < spectrumHeight; ++y) {
            const float hertz =
                lowestHertz * std::exp2(octavesShown * static_cast<float>(y) / spectrumHeight);
            const auto bin = std::lround(hertz * static_cast<float>(window) / audioSampleRate);
            const float decibels = GainToDecibels(std::abs(spectrum[bin]));
            // Low pitches go to the bottom. Heat reaches 0 at -66 dB and 1 at -11 dB, so quiet
            // partials still show.
            Plot(cell, x, cell.height - 1 - y, 1.2f + decibels / decibelsShown);
        }
    }
    return cell;
}

void DrawSheet(const PreviewRequest& request) {
    const auto count = static_cast<int>(request.subjects.size());
    // The first subject decides the layout of the whole sheet: scores get a row each, sounds share
    // rows of up to six.
    const bool isMusic = request.subjects.front().kind == AudioClip::scoreKind;
    const int columns = isMusic ? 1 : std::min(count, 6);
    const int cellWidth = sheetWidth / columns;
    const int cellHeight = waveHeight + spectrumHeight + gap;

    // The row count is rounded up: 8 sounds in 6 columns give (8 + 5) / 6 = 2 rows.
    Bitmap sheet(sheetWidth, (count + columns - 1) / columns * cellHeight);
    for (int i = 0; i < count; ++i) {
        const auto& [kind, address] = request.subjects[i];
        const Channels channels = DecodeVorbis(Content::Current().Baked(kind, address));
        // Only the first channel is drawn, and the printed length and peak are measured on it too.
        const Signal& signal = channels.front();
        sheet.Paste(DrawCell(signal, cellWidth - gap), i % columns * cellWidth, i / columns * cellHeight);
        fmt::print("row {} column {}: {}, {:.2f} s, peak {:.2f}\n", i / columns + 1, i % columns + 1, address,
                   Duration(signal.size()), Peak(signal));
    }
    sheet.SavePng(request.outputPath);
}

const Registered<Previewer> previewer({
    .kinds = {AudioClip::soundKind, AudioClip::scoreKind},
    .help = "a waveform over a spectrogram of 55 Hz to 14 kHz",
    .draw = DrawSheet,
});

}  // namespace

}  // namespace engine::synth
