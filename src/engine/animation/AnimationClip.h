#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Ease.h"
#include "engine/assets/Call.h"

namespace engine {

/// A stretch of movement, from `Name.clip.yaml`: eased keys on properties, and events.
struct AnimationClip {
    static constexpr std::string_view kind = "clip";

    struct Key {
        float time = 0;
        PropertyChange change;
        /// The way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// At least one key, in order of time.
    struct Track {
        float delay = 0;
        std::vector<Key> keys;
    };

    /// All that moves one property. Each track works on top of those before it.
    struct Motion {
        AnimatedProperty property;
        std::vector<Track> tracks;
    };

    struct Event {
        float time = 0;
        /// Empty for a call.
        std::string sound;
        Call call;
    };

    static AnimationClip Load(const std::string& address);
    static AnimationClip LoadInline(const Node& definition);

    /// A loop repeats; any other clip holds its ends.
    PropertyChange Sample(const Motion& motion, float time) const;

    std::vector<Motion> motions;
    std::vector<Event> events;
    float length = 0;
    bool loop = false;
};

}  // namespace engine
