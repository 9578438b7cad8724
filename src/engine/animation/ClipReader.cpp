/*
 * Turns the written form of a clip into tracks grouped by property, and into timed events. The
 * timeline is read and sorted first, then the length is settled, because looping timelines and
 * waves without an end run up to it. Wobbles, pulses, spins and added clips then put further
 * tracks beside those of the timeline. All of them pass through AddTrack, and the poses they name
 * come from one ClipPoseReader.
 */
#include "engine/animation/ClipReader.h"

#include <algorithm>

#include "engine/animation/AnimationHooks.h"
#include "engine/animation/ClipPose.h"
#include "engine/assets/Content.h"
#include "engine/assets/Schema.h"

namespace engine {
namespace {

using Key = AnimationClip::Key;
using Track = AnimationClip::Track;

/// One line of a timeline.
struct Moment {
    float time = 0;
    // How long the pose stands still before the way to the next key begins.
    float hold = 0;
    // Shapes the way that leads into this moment, not the one out of it.
    Ease ease = Ease::Linear;
    ClipPose pose;
    /// It names a pose, so what it does not mention is at rest.
    bool isWhole = false;
};

/// A key of a wave: at `fraction` of its time the pose counts `weight` times.
struct Crest {
    // Runs from 0 at the start of the wave to 1 at its end.
    float fraction = 0;
    float weight = 0;
    Ease ease = Ease::Linear;
};

Ease ReadEase(const Node& node, Ease fallback) {
    return node ? ReadAs<Ease>(node) : fallback;
}

/// A sine wave, or with `bothWays` off one that only goes out and back. Sine eases between crests are exact.
std::vector<Crest> Oscillation(const Node& wave, bool bothWays) {
    const int times = wave["times"].AsInt(1);
    if (times < 1) wave["times"].Fail("times is at least 1");
    const bool decays = wave["decay"].AsBool(false);
    const int count = 2 * times;
    std::vector<Crest> crests{{}};
    for (int index = 0; index < count; ++index) {
        // Once both ways puts the crests at 0.25 and 0.75, with weights 1 and -1. Once out and
        // back puts them at 0.5 and 1, with weights 1 and 0.
        const float fraction =
            (static_cast<float>(index) + (bothWays ? 0.5f : 1)) / static_cast<float>(count);
        const float backSwing = bothWays ? -1 : 0;
        // With decay and two times there are four crests, at strengths 1, 0.75, 0.5 and 0.25.
        const float strength = decays ? 1 - static_cast<float>(index) / static_cast<float>(count) : 1;
        // The first crest of a full wave is only a quarter of a period away and is left at full
        // speed; the others lie half a period apart.
        const Ease ease = bothWays && index == 0 ? Ease::OutSine : Ease::InOutSine;
        crests.push_back({fraction, (index % 2 == 0 ? 1 : backSwing) * strength, ease});
    }
    // A pulse already ends on a crest of weight 0, so only the wave that goes both ways needs a
    // closing key.
    if (bothWays) crests.push_back({1, 0, decays ? Ease::InOutSine : Ease::InSine});
    return crests;
}

// Good for a single Read, which moves the finished clip out.
class ClipReader {
public:
    explicit ClipReader(const Node& written)
        : definition(written), poses(written["poses"], written["absolute"].AsBool(false)) {}

    AnimationClip Read() {
        definition.AllowKeys(
            {"keys", "length", "loop", "ease", "absolute", "poses", "wobble", "pulse", "spin", "add"});
        clip.loop = definition["loop"].AsBool(false);
        for (const Node::Entry& entry : definition["keys"].Entries()) ReadMoment(entry);
        // Moments may be written in any order, but KeysOf relies on rising times.
        std::ranges::sort(moments, {}, &Moment::time);
        ReadLength();
        AddTimeline();
        for (const Node& wave : definition["wobble"].Items()) AddWave(wave, Oscillation(wave, true));
        for (const Node& wave : definition["pulse"].Items()) AddWave(wave, Oscillation(wave, false));
        for (const Node& wave : definition["spin"].Items()) {
            // A spin has one crest, at its end, where the pose counts `times` times. Nothing leads
            // back from there.
            AddWave(wave, {{}, {1, wave["times"].AsFloat(1), ReadEase(wave["ease"], Ease::Linear)}});
        }
        // Added clips come last because they may lengthen the clip, which must not stretch the
        // waves that end with it.
        for (const Node& addition : definition["add"].Items()) AddClip(addition);
        return std::move(clip);
    }

private:
    void ReadMoment(const Node::Entry& entry) {
        const Node& node = entry.value;
        Moment moment;
        moment.time = node.WithText(entry.key).AsFloat();
        // A moment's own ease comes before that of the clip, which comes before the default.
        moment.ease = ReadEase(definition["ease"], Ease::InOutSine);
        moment.isWhole = !node.IsMap() || node.Has("pose");
        if (node.IsMap()) {
            moment.ease = ReadEase(node["ease"], moment.ease);
            moment.hold = node["hold"].AsFloat(0);
            ReadEvents(node, moment.time);
        }
        if (moment.time < 0 || moment.hold < 0) node.Fail("a time cannot be negative");
        // These keys are taken out because the pose reader would take them for names of objects.
        moment.pose = poses.Read(node.IsMap() ? node.Without({"ease", "hold", "sound", "call"}) : node);
        moments.push_back(std::move(moment));
    }

    void ReadEvents(const Node& node, float time) {
        for (const Node& sound : node["sound"].Items()) {
            // A single player that does not know the sound is enough to reject it. With no player
            // registered, the name is not checked.
            for (const ClipSoundPlayer& player : Registered<ClipSoundPlayer>::All()) {
                if (!player.knows(sound.AsString()))
                    sound.Fail("there is no sound '" + sound.AsString() + "'");
            }
            clip.events.push_back({time, sound.AsString(), {}});
        }
        for (const Node& call : node["call"].Items()) clip.events.push_back({time, "", ReadAs<Call>(call)});
    }

    void ReadLength() {
        constexpr float roundingError = 1e-4f;
        float last = 0;
        for (const Moment& moment : moments) last = std::max(last, moment.time + moment.hold);
        for (const std::string_view kind : {"wobble", "pulse", "spin"}) {
            for (const Node& wave : definition[kind].Items()) last = std::max(last, wave["end"].AsFloat(0));
        }
        // A written length may exceed the last movement, which leaves a pause, but may not cut it
        // off: with keys until 1.2, a length of 1 fails. The tolerance allows for rounding when
        // times are added.
        clip.length = definition["length"].AsFloat(last);
        if (clip.length + roundingError < last) {
            definition["length"].Fail(fmt::format("the clip goes on until {}", last));
        }
        if (clip.loop && clip.length <= 0) definition.Fail("a loop needs a length");
    }

    void AddTimeline() {
        ClipPose everything;
        // The sum only serves to collect the properties that occur; its changes are not used.
        for (const Moment& moment : moments) everything.Add(moment.pose);
        for (const ClipPose::Part& part : everything.parts)
            AddTrack(part.property, {0, KeysOf(part.property)});
    }

    std::vector<Key> KeysOf(const AnimatedProperty& property) const {
        std::vector<Key> keys;
        for (const Moment& moment : moments) {
            const PropertyChange* named = moment.pose.Find(property);
            // A moment made of single settings says nothing about other properties, which move on
            // to their next key. A whole one gives them a key at rest.
            if (!named && !moment.isWhole) continue;
            const PropertyChange change = named ? *named : PropertyChange();
            // A key that falls within an earlier key's hold cuts that hold short.
            if (!keys.empty() && keys.back().time > moment.time) keys.pop_back();
            keys.push_back({moment.time, change, moment.ease});
            if (moment.hold > 0) keys.push_back({moment.time + moment.hold, change, Ease::Linear});
        }
        // There is at least one key, because AddTimeline asks only for properties that some moment
        // names. A property first named later starts out from rest.
        if (keys.front().time > 0) keys.insert(keys.begin(), Key());
        // Returning to the first key's change lets the end of a loop meet its beginning without a
        // jump.
        if (clip.loop && keys.back().time < clip.length) {
            keys.push_back({clip.length, keys.front().change, ReadEase(definition["ease"], Ease::InOutSine)});
        }
        return keys;
    }

    void AddWave(const Node& wave, const std::vector<Crest>& crests) {
        const float start = wave["start"].AsFloat(0);
        const float end = wave["end"].AsFloat(clip.length);
        if (end <= start) wave.Fail("this has no time to move in: give it an end, or the clip a length");
        const ClipPose pose = poses.Read(wave.Without({"start", "end", "times", "decay", "lag", "ease"}));
        for (const ClipPose::Part& part : pose.parts) {
            Track track{wave["lag"].AsFloat(0), {}};
            for (const Crest& crest : crests) {
                // From 1 to 3, a crest at the fraction 0.25 falls at 1.5.
                track.keys.push_back(
                    {Lerp(start, end, crest.fraction), part.change.Weighted(crest.weight), crest.ease});
            }
            AddTrack(part.property, std::move(track));
        }
    }

    /// Another clip, by address or written in place, played on top from the time `at`.
    void AddClip(const Node& addition) {
        const Node at = addition.IsMap() ? addition["at"] : Node();
        const AnimationClip other = ReadAddition(addition);
        // Several times under `at` play the same clip again at each of them; without any, it
        // starts at 0.
        const Node times = at ? at : addition.WithText("0");
        for (const Node& time : times.Items()) {
            for (const AnimationClip::Motion& motion : other.motions) {
                for (const Track& track : motion.tracks) {
                    // Only the delay moves, so the keys keep the times of their own clip.
                    AddTrack(motion.property, {track.delay + time.AsFloat(), track.keys});
                }
            }
            for (const AnimationClip::Event& event : other.events) {
                clip.events.push_back({event.time + time.AsFloat(), event.sound, event.call});
            }
            // A loop or a written length stays fixed; otherwise the clip grows to hold the
            // addition.
            if (!clip.loop && !definition.Has("length")) {
                clip.length = std::max(clip.length, time.AsFloat() + other.length);
            }
        }
    }

    AnimationClip ReadAddition(const Node& addition) const {
        if (addition.IsMap() && !addition.Has("clip"))
            return AnimationClip::LoadInline(addition.Without({"at"}));
        if (addition.IsMap()) addition.AllowKeys({"clip", "at"});
        const Content& content = Content::Current();
        const Node& reference = addition.IsMap() ? addition["clip"] : addition;
        const Node other =
            content.Definition(AnimationClip::kind, content.Resolve(AnimationClip::kind, reference));
        // Addressed clips go one level deep, so one cannot lead back to itself.
        if (other.Has("add")) reference.Fail("a clip that is added cannot add others");
        return ReadClip(other);
    }

    // Tracks for the same property collect in one motion, in the order they were added. Keys of a
    // switch lose their written ease, as there is nothing between on and off.
    void AddTrack(const AnimatedProperty& property, Track track) {
        if (property.isSwitch) {
            for (Key& key : track.keys) key.ease = Ease::Step;
        }
        auto motion = std::ranges::find(clip.motions, property, &AnimationClip::Motion::property);
        if (motion == clip.motions.end()) motion = clip.motions.insert(motion, {property, {}});
        motion->tracks.push_back(std::move(track));
    }

    Node definition;
    ClipPoseReader poses;
    std::vector<Moment> moments;
    AnimationClip clip;
};

}  // namespace

// A fresh reader for every call keeps the state of an added clip apart from that of the clip that
// adds it.
AnimationClip ReadClip(const Node& definition) {
    return ClipReader(definition).Read();
}

}  // namespace engine
