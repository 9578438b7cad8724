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
// A note is rendered a block at a time, so the part of it that is held lasts a whole number of blocks.
constexpr int blockFrames = 256;
// A note sounds a few samples at once, and a synthesiser with few voices is quick to make.
constexpr int voiceCount = 16;

using SynthPointer = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

/// A synthesiser that plays a single note, over a font that another one has loaded. A voice keeps traces of
/// the last note it played, which shape the first moment of its next; a synthesiser of its own gives each
/// note the same start, whatever was recorded before it and on whichever thread.
class NoteSynth {
public:
    NoteSynth(fluid_settings_t* settings, fluid_sfont_t* borrowed)
        : synth(new_fluid_synth(settings), delete_fluid_synth), font(borrowed) {
        fluid_synth_add_sfont(synth.get(), font);
    }

    ~NoteSynth() {
        // A channel still set to one of the font's presets complains when the font is taken away.
        for (int each = 0; each < fluid_synth_count_midi_channels(synth.get()); ++each) {
            fluid_synth_unset_program(synth.get(), each);
        }
        fluid_synth_remove_sfont(synth.get(), font);
    }

    NoteSynth(const NoteSynth&) = delete;
    NoteSynth& operator=(const NoteSynth&) = delete;

    Signal Record(const Instrument& instrument, int key, float seconds) {
        fluid_synth_program_select(synth.get(), channel, fluid_sfont_get_id(font), instrument.bank,
                                   instrument.program);
        WarmUp(key);
        Signal note;
        fluid_synth_noteon(synth.get(), channel, key, velocity);
        RenderWhileSounding(note, seconds);
        fluid_synth_noteoff(synth.get(), channel, key);
        const std::size_t held = note.size();
        RenderWhileSounding(note, longestReleaseSeconds);
        // Damps what would ring on into the next chord.
        note.resize(held + Frames(longestReleaseSeconds));
        FadeEdges(note, 0, longestReleaseSeconds);
        return note;
    }

private:
    /// A voice that has never sounded fades in over its first block, which blunts a struck note. A moment of
    /// the same note, thrown away, leaves the note's voices as ones that have sounded it.
    void WarmUp(int key) {
        Signal discarded;
        fluid_synth_noteon(synth.get(), channel, key, velocity);
        RenderBlock(discarded);
        fluid_synth_all_sounds_off(synth.get(), channel);
        RenderBlock(discarded);
    }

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

    SynthPointer synth;
    fluid_sfont_t* font;
};

/// Holds the font, loaded once, and the instruments pinned in memory once they have been played.
class SoundFont {
public:
    SoundFont() {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", audioSampleRate);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.polyphony", voiceCount);
        // Unpacking the whole font takes many seconds, and only a few of its instruments are used.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        library.reset(new_fluid_synth(settings.get()));
        fontId = fluid_synth_sfload(library.get(), fontPath, 0);
        if (fontId == FLUID_FAILED)
            throw std::runtime_error(fmt::format("cannot load the soundfont {}", fontPath));
        // Each new synthesiser sets its channels to the piano and one of them to the drums. Unpinned, their
        // samples would be unpacked for every note and thrown away after it.
        fluid_synth_pin_preset(library.get(), fontId, 0, 0);
        fluid_synth_pin_preset(library.get(), fontId, Instrument::drumBank, 0);
    }

    // The font unpacks an instrument's samples when it is first chosen, on one thread at a time.
    Signal Record(const Instrument& instrument, int key, float seconds) {
        const std::scoped_lock lock(mutex);
        if (fluid_synth_pin_preset(library.get(), fontId, instrument.bank, instrument.program) ==
            FLUID_FAILED) {
            throw std::runtime_error(fmt::format("the soundfont has no {}", instrument.name));
        }
        NoteSynth player(settings.get(), fluid_synth_get_sfont_by_id(library.get(), fontId));
        return player.Record(instrument, key, seconds);
    }

private:
    std::mutex mutex;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    SynthPointer library{nullptr, delete_fluid_synth};
    int fontId = 0;
};

}  // namespace

Signal SampleSoundFont(const Instrument& instrument, int key, float seconds) {
    static SoundFont soundFont;
    return soundFont.Record(instrument, key, seconds);
}

}  // namespace engine::synth
