#pragma once

#include <random>
#include <vector>

#include "engine/particles/Effect.h"

namespace engine {

class DrawContext;

struct Particle {
    Vec3 position{0};
    Vec3 previousPosition{0};
    Vec3 velocity{0};
    /// The length of one unit of the effect where this particle lives.
    float unit = 1;
    float age = 0;
    float life = 1;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float flutter = 0;
    /// Keeps neighbours from swaying and fluttering in step; in radians.
    float phase = 0;
    Color color;
    std::size_t sprite = 0;
};

/// The living particles of one emitter. It has its own random numbers, so that the game plays the same
/// whatever effects are showing.
class ParticleSwarm {
public:
    ParticleSwarm(const Emitter& recipe, unsigned seed);

    /// Gives off the particles due from `start` up to but not including `end`, in seconds of the effect.
    /// `birthplace` leads from the effect's units to the space that the particles live in.
    void Emit(float start, float end, const Mat4& birthplace, Color tint);
    /// `down` is the world's down in the particles' space.
    void Move(float seconds, Vec3 down);
    void Draw(DrawContext& context, const Mat4& toWorld) const;

    std::vector<Particle> particles;

private:
    void Spawn(const Mat4& birthplace, Color tint);
    float Pick(Spread spread);
    std::size_t PickIndex(std::size_t count);
    Vec3 PickInCone(Vec3 axis, float halfAngle);
    Vec3 PickOutwardDirection();
    Vec3 PickPlace(Vec3 outward);

    const Emitter* emitter;
    std::minstd_rand random;
    /// The part of a particle that the rate still owes. It starts whole, so that a slow stream begins at
    /// once.
    float owed = 1;
    /// The angle round a flat shape at which the last particle left, in radians.
    float bearing = 0;
};

}  // namespace engine
