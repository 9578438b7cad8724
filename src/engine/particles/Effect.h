#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Sprite;

/// Each particle draws its own number from between the two.
struct Spread {
    float low = 0;
    float high = 0;
};

/// A value that changes along straight lines between stops, from a particle's birth (0) to its end (1).
template <class T>
struct OverLife {
    struct Stop {
        float age = 0;
        T value;
    };

    T At(float age, T whenEmpty) const {
        if (stops.empty()) return whenEmpty;
        if (age <= stops.front().age) return stops.front().value;
        for (std::size_t i = 1; i < stops.size(); ++i) {
            const Stop& before = stops[i - 1];
            const Stop& after = stops[i];
            if (age < after.age) {
                return Lerp(before.value, after.value, (age - before.age) / (after.age - before.age));
            }
        }
        return stops.back().value;
    }

    std::vector<Stop> stops;
};

/// One kind of particle within an effect: when and where it is born, how it moves and how it looks.
/// Lengths are in the effect's own units, times in seconds and angles in degrees.
struct Emitter {
    /// Circle and Ring face the viewer of a room or screen (the xy plane); Disc lies on the floor (xz).
    enum class Shape { Box, Sphere, Circle, Ring, Disc };

    struct Burst {
        float time = 0;
        int count = 0;
    };

    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    Shape shape = Shape::Box;
    /// The box's sides, or the radius on every axis.
    Vec3 extent{0};
    Vec3 offset{0};

    Spread life{1, 1};
    Spread speed;
    Vec3 direction{0, 1, 0};
    /// Away from the middle of the shape, in place of `direction`.
    bool outward = false;
    /// The half angle of the cone round the direction.
    float spread = 0;
    /// Acceleration down the world's y axis.
    float gravity = 0;
    /// The speed falls by the factor e this many times a second.
    float drag = 0;
    /// How far a particle is drawn wandering from side to side.
    float sway = 0;

    /// Each particle takes one. With none the particles are unseen, but still collide.
    std::vector<Asset<Sprite>> sprites;
    bool additive = false;
    /// The height; the width follows from the sprite.
    Spread size{0.1f, 0.1f};
    /// Multiplies the height alone.
    float stretch = 1;
    Spread rotation;
    Spread spin;
    /// Turns a second about the particle's upright axis, like falling paper.
    Spread flutter;
    /// Points the sprite's top the way it is going.
    bool alongMotion = false;
    std::vector<Color> colors;
    OverLife<float> sizeOverLife;
    OverLife<float> alphaOverLife;
    OverLife<Color> colorOverLife;
};

/// The recipe that a ParticleSystem plays, from `Name.effect.yaml`; docs/content/effects.md teaches it.
struct Effect {
    static constexpr std::string_view kind = "effect";

    static Effect Load(const std::string& address);
    static Effect LoadInline(const Node& definition);

    float LongestLife() const;

    std::vector<Emitter> emitters;
    /// How long it gives off particles, or the period of its bursts when it loops.
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    /// The particles move with the object, in place of staying behind in the world.
    bool local = false;
};

}  // namespace engine
