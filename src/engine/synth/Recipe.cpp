/*
 * Renders a sound recipe to finished mono audio. `Cook` goes through the layers, makes each one's
 * sound with the generator that its key selects, and adds it to the mix at its times. A layer may
 * use another recipe, which is mixed by the same `Cook` in the same way. `RenderRecipe` then adds
 * the room, closes the loop or tidies the ends, and masters last. The fingerprint follows the same
 * chain of uses without making any sound.
 */
#include "engine/synth/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Hash.h"
#include "engine/synth/Player.h"
#include "engine/synth/Room.h"
#include "engine/synth/Voice.h"

namespace engine::synth {

namespace {

constexpr float roomSeconds = 0.7f;
constexpr float usualRoom = 0.12f;
// Eight uses inside each other are allowed and a ninth fails, even when no recipe comes round to
// itself.
constexpr int deepestUse = 8;

Node UsedRecipe(const Node& address, int depth) {
    if (depth >= deepestUse) address.Fail("this sound uses itself");
    const Content& content = Content::Current();
    return content.Definition(AudioClip::soundKind, content.Resolve(AudioClip::soundKind, address));
}

// Takes in the fingerprints of used recipes, so a change deep in a chain changes every recipe that
// builds on it. Each hash is seeded with the one before, so the order of layers counts too.
std::uint64_t Fingerprint(const Node& recipe, int depth) {
    std::uint64_t hash = recipe.Hash();
    for (const Node& layer : recipe["layers"].Items()) {
        if (!layer.Has("use")) continue;
        hash = HashText(std::to_string(Fingerprint(UsedRecipe(layer["use"], depth), depth + 1)), hash);
    }
    return hash;
}

// Zero is refused as well: these values end up as divisors, logarithms or lengths.
float ReadPositive(const Node& number) {
    if (number.AsFloat() <= 0) number.Fail("this must be more than 0");
    return number.AsFloat();
}

float ReadPositive(const Node& number, float fallback) {
    return number ? ReadPositive(number) : fallback;
}

template <class Enum>
Enum ReadChoice(const Node& name, Enum fallback) {
    // The cast relies on the names being in the order of the enum's values, starting from 0.
    return name ? static_cast<Enum>(name.AsChoice(EnumNames<Enum>())) : fallback;
}

// Hertz first, then depth. Without the pair both are 0, which leaves the gesture steady.
Wobble ReadWobble(const Node& pair) {
    const Vec2 values = pair.AsVec2(Vec2(0));
    return {values.x, values.y};
}

Gesture ReadGesture(const Node& layer, std::vector<float> pitches, Shape usualShape) {
    if (pitches.empty()) layer.Fail("the layer has no pitch");
    return {.seconds = ReadPositive(layer.Required("length")),
            .pitch = {std::move(pitches)},
            .vibrato = ReadWobble(layer["vibrato"]),
            .flutter = ReadWobble(layer["flutter"]),
            .shape = ReadChoice(layer["shape"], usualShape)};
}

// The shift is added after the change to semitones, so it moves every point by the same interval:
// 400 to 800 Hz stays a glide of 12.
std::vector<float> ReadGlide(const Node& hertz, float semitones) {
    std::vector<float> pitches;
    for (const Node& point : hertz.Items()) pitches.push_back(HertzToPitch(ReadPositive(point)) + semitones);
    return pitches;
}

/// Mixes a recipe's layers. Each layer names one source, which sounds once or many times.
class Cook {
public:
    explicit Cook(Sampler noteSource) : sampler(std::move(noteSource)) {}

    // Shifts add up on the way down: the caller's, the recipe's own and each layer's. `room` and
    // `loop` are allowed here but not applied, so those of a used recipe have no effect on the
    // sound that uses it.
    Signal MixLayers(const Node& recipe, float semitones) {
        recipe.AllowKeys({"layers", "pitch", "room", "loop"});
        semitones += recipe["pitch"].AsFloat(0);
        Signal mix;
        for (const Node& layer : recipe.Required("layers").Items()) {
            const Source& source = SourceOf(layer);
            const Node& starts = layer["at"];
            // Without `at` the layer runs once from 0. The loop below then has nothing to go
            // through.
            if (!starts) AddRun(mix, layer, source, 0, semitones);
            for (const Node& start : starts.Items()) AddRun(mix, layer, source, start.AsFloat(), semitones);
        }
        return mix;
    }

private:
    struct Source {
        Signal (Cook::*make)(const Node& layer, float semitones);
        /// The first is the one that selects this source.
        std::vector<std::string_view> keys;
    };

    static const Source& SourceOf(const Node& layer) {
        static const std::array<Source, 6> sources{{
            {&Cook::MakeTone, {"tone", "wave", "length", "shape", "vibrato", "flutter"}},
            {&Cook::MakeNoise, {"noise", "focus", "length", "shape", "vibrato", "flutter"}},
            {&Cook::MakeVoice, {"voice", "tune", "length", "shape", "vibrato", "flutter"}},
            {&Cook::MakeBubble, {"bubble"}},
            {&Cook::MakeNotes, {"notes", "on", "step"}},
            {&Cook::MakeUsed, {"use"}},
        }};
        // The first match wins. Its own keys and the shared ones are then all that `AllowKeys` is
        // given, so a layer cannot name two sources.
        for (const Source& source : sources) {
            if (!layer.Has(source.keys.front())) continue;
            std::vector<std::string_view> keys = source.keys;
            keys.insert(keys.end(),
                        {"at", "gain", "pitch", "times", "every", "rise", "fade", "scatter", "spread"});
            layer.AllowKeys(keys);
            return source;
        }
        layer.Fail("a layer is a tone, noise, voice, bubble, notes or use");
    }

    // Adds `times` sounds, `every` seconds apart, each `rise` semitones higher and `fade` decibels
    // louder than the last. With a rise of 2 the third sound is 4 semitones up.
    void AddRun(Signal& mix, const Node& layer, const Source& source, float start, float semitones) {
        const int times = layer["times"].AsInt(1);
        // A single sound needs no `every`. With 0 here its scatter cannot delay it, but can still
        // soften it.
        const float every = times > 1 ? ReadPositive(layer.Required("every")) : 0;
        float pitch = semitones + layer["pitch"].AsFloat(0);
        float decibels = layer["gain"].AsFloat(0);
        for (int i = 0; i < times; ++i) {
            // Made afresh for each repeat, so noise and spread differ from one to the next. The
            // dice are rolled even when `spread` or `scatter` is 0, so turning one of these on
            // does not shift the random numbers of what follows.
            Signal sound = (this->*source.make)(layer, pitch + layer["spread"].AsFloat(0) * dice.Roll());
            // Levelled before the gain is applied, so that `gain` compares layers whatever their
            // source.
            Level(sound);
            // What comes at scattered times also comes at scattered strengths.
            constexpr float scatterDecibels = 6;
            const float scatter = layer["scatter"].AsFloat(0);
            // The absolute value means that sounds come late, never early. With a scatter of 0.5,
            // an `every` of 0.2 and a roll of -0.4, the delay is 0.04 seconds.
            const float delay = scatter * every * std::abs(dice.Roll());
            const float softening = scatter * scatterDecibels * std::abs(dice.Roll());
            AddInto(mix, sound, Frames(start + delay), DecibelsToGain(decibels - softening));

            // Steps on from the planned time, not the delayed one, so delays do not pile up over a
            // run.
            start += every;
            pitch += layer["rise"].AsFloat(0);
            decibels += layer["fade"].AsFloat(0);
        }
    }

    Signal MakeTone(const Node& layer, float semitones) {
        return Tone(ReadGesture(layer, ReadGlide(layer["tone"], semitones), Shape::Pluck),
                    ReadChoice(layer["wave"], Wave::Sine));
    }

    Signal MakeNoise(const Node& layer, float semitones) {
        return Noise(ReadGesture(layer, ReadGlide(layer["noise"], semitones), Shape::Swell),
                     ReadPositive(layer["focus"], 1.3f), dice);
    }

    Signal MakeVoice(const Node& layer, float semitones) {
        const std::string& letters = layer["voice"].AsString();
        if (letters.empty() || letters.find_first_not_of(voiceLetters) != std::string::npos) {
            layer["voice"].Fail(fmt::format("a voice says the letters '{}'", voiceLetters));
        }
        const float resting = HertzToPitch(restingVoiceHertz) + semitones;
        std::vector<float> pitches;
        // A tune is in semitones from the resting pitch. Without one the voice stays on that
        // pitch.
        for (const Node& step : layer["tune"].Items()) pitches.push_back(resting + step.AsFloat());
        if (pitches.empty()) pitches.push_back(resting);
        return Babble(ReadGesture(layer, std::move(pitches), Shape::Hold), letters, dice);
    }

    Signal MakeBubble(const Node& layer, float semitones) {
        // `Bubble` takes hertz, so the shift is applied as a factor: 12 semitones double it.
        return Bubble(ReadPositive(layer["bubble"]) * SemitonesToRatio(semitones));
    }

    Signal MakeNotes(const Node& layer, float semitones) {
        // Each call has its own player, so recorded notes are shared within one phrase but not
        // between repeats.
        Player player(sampler, layer.Required("on"));
        // Instruments play whole keys, so the shift is rounded, and one of less than half a
        // semitone has no effect.
        player.transposition = static_cast<int>(std::lround(semitones));
        const Node& text = layer["notes"];
        Signal signal;
        for (const Step& step : ReadEvenLine(text, ReadPositive(layer["step"], 0.1f)).steps) {
            // There is no chord here, so words must name keys or drums outright, and chord words
            // such as `x` fail.
            player.Play(signal, ReadStrikes(step.word, player.Played(), {}, text), step.start, step.length,
                        0);
        }
        return signal;
    }

    Signal MakeUsed(const Node& layer, float semitones) {
        // The old depth is checked and the raised one holds while the used recipe is mixed. It is
        // lowered again afterwards, so layers side by side do not count as nested.
        const Node recipe = UsedRecipe(layer["use"], depth++);
        Signal signal = MixLayers(recipe, semitones);
        --depth;
        return signal;
    }

    Sampler sampler;
    // A fixed seed makes a recipe sound the same each time it is rendered. The dice are shared by
    // all layers in turn, so adding a layer can change the random details of later ones.
    Dice dice{1};
    int depth = 0;
};

}  // namespace

Channels RenderRecipe(const Node& recipe, const Sampler& sampler) {
    Signal signal = Cook(sampler).MixLayers(recipe, 0);
    if (signal.empty()) recipe.Fail("the recipe makes no sound");
    // `room` is a plain factor on the echo, not decibels, and the dry sound keeps its full level.
    // This comes before the loop is wrapped and before the tail is trimmed, so both take the echo
    // into account.
    AddInto(signal, Reverberate(signal, roomSeconds).front(), 0, recipe["room"].AsFloat(usualRoom));

    const AudioKind kind = RecipeKind(recipe);
    if (kind == AudioKind::Loop) {
        // At least one frame, as a very short loop could round down to none.
        WrapAround(signal, std::max<std::size_t>(1, Frames(ReadPositive(recipe["loop"]))));
    } else {
        // Compression smears an attack backwards; a moment of silence keeps that off the first sample.
        constexpr float leadInSeconds = 0.005f;
        TrimTail(signal);
        FadeEdges(signal, 0.001f, 0.02f);
        // Put in after the fade, which would otherwise be spent on the silence and leave the real
        // start untouched.
        signal.insert(signal.begin(), Frames(leadInSeconds), 0.0f);
    }

    Channels mono{std::move(signal)};
    // Last, since every step above changes the loudness that is measured here.
    Master(mono, kind);
    return mono;
}

AudioKind RecipeKind(const Node& recipe) {
    return recipe.Has("loop") ? AudioKind::Loop : AudioKind::OneOff;
}

std::uint64_t RecipeFingerprint(const Node& recipe) {
    return Fingerprint(recipe, 0);
}

}  // namespace engine::synth
