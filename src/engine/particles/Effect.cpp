/*
 * Reads effect definitions into Effect values and checks them on the way. Load and LoadInline
 * differ only in where the node comes from; both end in ReadEffect, which splits off the settings
 * of the whole effect and hands the rest to ReadEmitter. That fills one Emitter in three passes,
 * for birth, motion and look. The usual duration depends on the finished emitters and on loop, so
 * it is worked out last.
 */
#include "engine/particles/Effect.h"

#include <algorithm>

#include "engine/assets/Expansion.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// The ends stay in the order written, so low may be the larger; code that needs the shortest or
// longest has to compare both.
Spread ReadSpread(const Node& node, Spread fallback = {}) {
    if (!node) return fallback;
    const Vec2 ends = node.AsVec2();
    return {ends.x, ends.y};
}

/// A list of evenly spaced values, or a map from age to value.
template <class T>
OverLife<T> ReadOverLife(const Node& node) {
    OverLife<T> curve;
    if (node.IsMap()) {
        for (const Node::Entry& entry : node.Entries()) {
            // The key is the age, so its text is put in a node to be read as a number.
            curve.stops.push_back({entry.value.WithText(entry.key).AsFloat(), ReadAs<T>(entry.value)});
        }
        // OverLife::At walks the stops in rising order of age, whatever order the map has.
        std::ranges::sort(curve.stops, {}, &OverLife<T>::Stop::age);
        return curve;
    }
    // Three items land at ages 0, 0.5 and 1. A single item makes last 0, but At returns its value
    // at any age. An empty list leaves no stops, and At then gives its whenEmpty value.
    const float last = static_cast<float>(node.Items().size()) - 1;
    for (const Node& item : node.Items()) {
        curve.stops.push_back(
            {InverseLerp(0, last, static_cast<float>(curve.stops.size())), ReadAs<T>(item)});
    }
    return curve;
}

void ReadBirth(const Node& node, Emitter& emitter) {
    emitter.rate = node["rate"].AsFloat(0);
    const Node& burst = node["burst"];
    if (burst.IsScalar()) {
        // A bare number is one burst at the very start; a map gives times and counts.
        emitter.bursts.push_back({0, burst.AsInt()});
    } else {
        for (const Node::Entry& entry : burst.Entries()) {
            emitter.bursts.push_back({entry.value.WithText(entry.key).AsFloat(), entry.value.AsInt()});
        }
    }
    if (emitter.rate <= 0 && emitter.bursts.empty()) node.Fail("an emitter needs a rate or a burst");

    using Shape = Emitter::Shape;
    // With several shape keys the last in this list wins. With none the emitter stays a box of
    // extent 0, so particles are born at the offset itself.
    for (const auto& [key, shape] : {std::pair{"box", Shape::Box},
                                     {"sphere", Shape::Sphere},
                                     {"circle", Shape::Circle},
                                     {"ring", Shape::Ring},
                                     {"disc", Shape::Disc}}) {
        if (!node[key]) continue;
        emitter.shape = shape;
        emitter.extent = node[key].AsVec3();
    }
    emitter.offset = node["offset"].AsVec3(Vec3(0));
}

void ReadMotion(const Node& node, Emitter& emitter) {
    emitter.life = ReadSpread(node["life"], emitter.life);
    // ParticleSwarm divides age by life, so neither end may be 0 or less.
    if (std::min(emitter.life.low, emitter.life.high) <= 0) node["life"].Fail("a life is longer than 0");
    emitter.speed = ReadSpread(node["speed"]);
    const Node& direction = node["direction"];
    emitter.outward = direction.IsScalar() && direction.AsString() == "outward";
    // An outward emitter keeps the default direction, which also lets it pass the check below. A
    // zero direction must be refused because PickInCone builds its cone round this axis.
    if (!emitter.outward) emitter.direction = Normalized(direction.AsVec3(emitter.direction));
    if (emitter.direction == Vec3(0)) direction.Fail("this points nowhere");
    emitter.spread = node["spread"].AsFloat(0);
    emitter.gravity = node["gravity"].AsFloat(0);
    emitter.drag = node["drag"].AsFloat(0);
    emitter.sway = node["sway"].AsFloat(0);
}

void ReadLook(const Node& node, Emitter& emitter) {
    // A single sprite takes precedence over the list if both are given.
    emitter.sprites =
        ReadAs<std::vector<Asset<Sprite>>>(node.Has("sprite") ? node["sprite"] : node["sprites"]);
    emitter.additive = node["additive"].AsBool(false);
    emitter.size = ReadSpread(node["size"], emitter.size);
    emitter.stretch = node["stretch"].AsFloat(1);
    emitter.rotation = ReadSpread(node["rotation"]);
    emitter.spin = ReadSpread(node["spin"]);
    emitter.flutter = ReadSpread(node["flutter"]);
    emitter.alongMotion = node["alongMotion"].AsBool(false);
    emitter.colors = ReadAs<std::vector<Color>>(node["colors"]);
    emitter.sizeOverLife = ReadOverLife<float>(node["sizeOverLife"]);
    emitter.alphaOverLife = ReadOverLife<float>(node["alphaOverLife"]);
    emitter.colorOverLife = ReadOverLife<Color>(node["colorOverLife"]);
}

Emitter ReadEmitter(const Node& node) {
    // Has to name each key that the three readers look up, so a new setting is added here as well.
    node.AllowKeys({"rate",    "burst",        "box",           "sphere",       "circle",    "ring",
                    "disc",    "offset",       "life",          "speed",        "direction", "spread",
                    "gravity", "drag",         "sway",          "sprite",       "sprites",   "additive",
                    "size",    "stretch",      "rotation",      "spin",         "flutter",   "alongMotion",
                    "colors",  "sizeOverLife", "alphaOverLife", "colorOverLife"});
    Emitter emitter;
    ReadBirth(node, emitter);
    ReadMotion(node, emitter);
    ReadLook(node, emitter);
    return emitter;
}

/// A second for a stream or a loop; else until the last burst.
float UsualDuration(const Effect& effect) {
    // Bursts at 0 and 0.4 without a rate or loop give 0.4; a lone burst at 0 gives 0.
    float duration = effect.loop ? 1 : 0;
    for (const Emitter& emitter : effect.emitters) {
        if (emitter.rate > 0) duration = std::max(duration, 1.0f);
        for (const Emitter::Burst& burst : emitter.bursts) duration = std::max(duration, burst.time);
    }
    return duration;
}

Effect ReadEffect(const Node& node) {
    Effect effect;
    // What remains is either a map of emitters or the keys of a single one. The effect's own keys
    // must go first, as neither AllowKeys list has them.
    const Node emitters = node.Without({"duration", "loop", "prewarm", "local"});
    if (emitters.Has("emitters")) {
        emitters.AllowKeys({"emitters"});
        for (const Node::Entry& entry : emitters["emitters"].Entries())
            effect.emitters.push_back(ReadEmitter(entry.value));
    } else {
        effect.emitters.push_back(ReadEmitter(emitters));
    }
    effect.loop = node["loop"].AsBool(false);
    effect.prewarm = node["prewarm"].AsBool(false);
    effect.local = node["local"].AsBool(false);
    // Reads effect.loop and the emitters, so both must be set by now. The usual value for a loop
    // is at least 1, so only a written duration can fail the next check.
    effect.duration = node["duration"].AsFloat(UsualDuration(effect));
    if (effect.loop && effect.duration <= 0) node["duration"].Fail("a loop needs a duration");
    return effect;
}

}  // namespace

Effect Effect::Load(const std::string& address) {
    return ReadEffect(Content::Current().Definition(kind, address));
}

Effect Effect::LoadInline(const Node& definition) {
    return ReadEffect(Inherit(kind, definition));
}

// Compares both ends of each life, since either may be the larger. Without emitters it is 0.
float Effect::LongestLife() const {
    float longest = 0;
    for (const Emitter& emitter : emitters)
        longest = std::max({longest, emitter.life.low, emitter.life.high});
    return longest;
}

}  // namespace engine
