/*
 * Loads clips from content or from an inline definition, and samples a motion by stacking the
 * changes of its tracks in order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/ClipReader.h"
#include "engine/assets/Content.h"
#include "engine/assets/Expansion.h"

namespace engine {
namespace {

PropertyChange SampleKeys(const std::vector<AnimationClip::Key>& keys, float time) {
    // The keys must be sorted by time, and there must be at least one. Outside their range the
    // first or last change holds.
    const auto after = std::ranges::upper_bound(keys, time, {}, &AnimationClip::Key::time);
    if (after == keys.begin()) return keys.front().change;
    if (after == keys.end()) return keys.back().change;
    const auto before = after - 1;
    return before->change.Toward(after->change,
                                 Eased(after->ease, InverseLerp(before->time, after->time, time)));
}

}  // namespace

AnimationClip AnimationClip::Load(const std::string& address) {
    return ReadClip(Content::Current().Definition(kind, address));
}

AnimationClip AnimationClip::LoadInline(const Node& definition) {
    return ReadClip(Inherit(kind, definition));
}

PropertyChange AnimationClip::Sample(const Motion& motion, float time) const {
    PropertyChange change;
    for (const Track& track : motion.tracks) {
        // With length 2 and delay 0.5, time 0.25 loops round to 1.75, as glm::mod never goes
        // negative here; without looping it gives -0.25, which holds the first key.
        const float trackTime =
            loop ? glm::mod(time - track.delay, length) : std::min(time, length) - track.delay;
        change = change.Then(SampleKeys(track.keys, trackTime));
    }
    return change;
}

}  // namespace engine
