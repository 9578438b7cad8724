/*
 * Loads compressed clips by address and opens streams on them. An address may name a score or a
 * sound, and a score is looked for first.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/VorbisStream.h"

namespace engine {

AudioClip AudioClip::Load(const std::string& address) {
    const Content& content = Content::Current();
    const std::string_view kind = content.Has(scoreKind, address) ? scoreKind : soundKind;
    return {address.substr(address.rfind('/') + 1), content.Baked(kind, address)};
}

// Members are initialised in the order the class declares them, so `file` is ready when the length
// is taken: 88200 frames make 2 seconds.
AudioClip::AudioClip(std::string clipName, std::string vorbisFile)
    : name(std::move(clipName)),
      file(std::make_shared<const std::string>(std::move(vorbisFile))),
      seconds(static_cast<float>(VorbisStream(file).FrameCount()) / audioSampleRate) {}

std::unique_ptr<VorbisStream> AudioClip::OpenStream() const {
    return std::make_unique<VorbisStream>(file);
}

template <>
void Asset<AudioClip>::Read(const Node& node, ReadContext& /*context*/) {
    *this = {};
    if (node.IsNull()) return;
    const Content& content = Content::Current();
    // Empty means that no score matched, and only then is the reference resolved as a sound.
    address = content.TryResolve(AudioClip::scoreKind, node);
    if (address.empty()) address = content.Resolve(AudioClip::soundKind, node);
}

}  // namespace engine
