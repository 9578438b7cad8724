#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

class VorbisStream;

/// A baked sound or score. It stays compressed in memory and is decoded as it plays.
class AudioClip {
public:
    static constexpr std::string_view soundKind = "sound";
    static constexpr std::string_view scoreKind = "score";

    static AudioClip Load(const std::string& address);
    AudioClip(std::string clipName, std::string vorbisFile);

    /// The last segment of its address.
    const std::string& Name() const { return name; }
    float Length() const { return seconds; }

    std::unique_ptr<VorbisStream> OpenStream() const;

private:
    std::string name;
    std::shared_ptr<const std::string> file;
    float seconds = 0;
};

/// The address of a clip may be that of either kind.
template <>
void Asset<AudioClip>::Read(const Node& node, ReadContext& context);

}  // namespace engine
