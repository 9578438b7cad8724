// Sounds and scores are baked to Ogg Vorbis, and checked as the player will hear them.

#include <fmt/format.h>

#include "content/audio/SoundFont.h"
#include "engine/assets/Pipeline.h"
#include "engine/audio/AudioClip.h"
#include "engine/synth/Recipe.h"
#include "engine/synth/Score.h"
#include "engine/synth/Vorbis.h"

namespace engine::synth {

namespace {

// Both bakers below carry this number, so raising it for a change to sounds raises it for scores
// too.
constexpr int synthVersion = 4;

Node Recipe(const std::string& address) {
    return Content::Current().Definition(AudioClip::soundKind, address);
}

std::string BakeSound(const std::string& address) {
    return EncodeVorbis(RenderRecipe(Recipe(address), SampleSoundFont));
}

std::string BakeScore(const std::string& address) {
    return EncodeVorbis(
        RenderScore(Content::Current().Definition(AudioClip::scoreKind, address), SampleSoundFont));
}

// Decodes the baked bytes instead of rendering the recipe or score again, so that faults brought
// in by the Vorbis encoding are heard as well. All faults of a clip are joined into one failure,
// raised on the written source under that address.
void Listen(std::string_view kind, const std::string& address, AudioKind audioKind) {
    const Content& content = Content::Current();
    const std::vector<std::string> faults =
        AudibleFaults(DecodeVorbis(content.Baked(kind, address)), audioKind);
    if (!faults.empty()) {
        content.Written(kind, address).Fail(fmt::format("{}: {}", address, fmt::join(faults, "; ")));
    }
}

// The fingerprint is taken from the definition that BakeSound renders, both through Recipe. The
// two must go on reading the same node, or the fingerprint would describe something other than the
// baked sound.
const Registered<Baker> soundBaker({
    .kind = AudioClip::soundKind,
    .version = synthVersion,
    .fingerprint = [](const std::string& address) { return RecipeFingerprint(Recipe(address)); },
    .bake = BakeSound,
});

const Registered<Baker> scoreBaker({.kind = AudioClip::scoreKind,
                                    .version = synthVersion,
                                    .bake = BakeScore});

const Registered<ContentCheck> soundCheck({
    .kind = AudioClip::soundKind,
    .run =
        [](const std::string& address) {
            // A recipe tells which kind of sound it makes, and so what counts as a fault; a score
            // is judged as music below.
            Listen(AudioClip::soundKind, address, RecipeKind(Recipe(address)));
        },
});

const Registered<ContentCheck> scoreCheck({
    .kind = AudioClip::scoreKind,
    .run = [](const std::string& address) { Listen(AudioClip::scoreKind, address, AudioKind::Music); },
});

}  // namespace

}  // namespace engine::synth
