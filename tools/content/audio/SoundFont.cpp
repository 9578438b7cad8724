#include "content/audio/SoundFont.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/audio/AudioFormat.h"

namespace engine::synth {

namespace {

constexpr const char* fontPath = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int channel = 0;
// A gentle touch: harder notes are brighter.
constexpr int velocity = 88;
constexpr float longestReleaseSeconds = 1;
// Whole blocks of the synthesiser leave nothing of one note in its buffers for the next.
constexpr int blockFrames = 256;

class SoundFont {
public:
    SoundFont() {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", audioSampleRate);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        // Unpacking the whole font takes many seconds, and only a few of its instruments are used.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        synth.reset(new_fluid_synth(settings.get()));
        font = fluid_synth_sfload(synth.get(), fontPath, 0);
        if (font == FLUID_FAILED)
            throw std::runtime_error(fmt::format("cannot load the soundfont {}", fontPath));
    }

    Signal Record(const Instrument& instrument, int key, float seconds) {
        const std::scoped_lock lock(mutex);
        if (fluid_synth_pin_preset(synth.get(), font, instrument.bank, instrument.program) == FLUID_FAILED) {
            throw std::runtime_error(fmt::format("the soundfont has no {}", instrument.name));
        }
        fluid_synth_program_select(synth.get(), channel, font, instrument.bank, instrument.program);

        Signal note;
        fluid_synth_noteon(synth.get(), channel, key, velocity);
        RenderWhileSounding(note, seconds);
        fluid_synth_noteoff(synth.get(), channel, key);
        const std::size_t held = note.size();
        RenderWhileSounding(note, longestReleaseSeconds);
        // Damps what would ring on into the next chord.
        note.resize(held + Frames(longestReleaseSeconds));
        FadeEdges(note, 0, longestReleaseSeconds);

        Signal discarded;
        fluid_synth_all_sounds_off(synth.get(), channel);
        RenderBlock(discarded);
        return note;
    }

private:
    void RenderWhileSounding(Signal& signal, float seconds) {
        const std::size_t end = signal.size() + Frames(seconds);
        while (signal.size() < end && fluid_synth_get_active_voice_count(synth.get()) > 0)
            RenderBlock(signal);
    }

    void RenderBlock(Signal& signal) {
        std::array<float, blockFrames> left{};
        std::array<float, blockFrames> right{};
        fluid_synth_write_float(synth.get(), blockFrames, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < blockFrames; ++i) signal.push_back(left[i] + right[i]);
    }

    std::mutex mutex;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font = 0;
};

}  // namespace

Signal SampleSoundFont(const Instrument& instrument, int key, float seconds) {
    static SoundFont soundFont;
    return soundFont.Record(instrument, key, seconds);
}

}  // namespace engine::synth
