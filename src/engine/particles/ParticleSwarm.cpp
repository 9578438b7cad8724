/*
 * Simulates and draws the particles of one emitter. Emit works out how many are due in a span of
 * time and has Spawn make them, with the random choices fixed at birth; Move ages, pushes and
 * removes them; Draw derives the present look from age and those choices without changing
 * anything. Random numbers come from one seeded generator, so adding or reordering picks changes
 * what a given seed produces. Each particle keeps the scale of its birthplace in unit, which sizes
 * its speed, gravity and looks.
 */
#include "engine/particles/ParticleSwarm.h"

#include <array>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr float fullTurn = 2 * pi;
constexpr float swaysPerSecond = 0.8f;

/// The way that the top of the particle's sprite points, as a unit vector of the view's plane.
Vec2 UpInView(const Emitter& emitter, const Particle& particle, Vec2 motion) {
    // A particle that stands still, or moves straight along the view, has no direction here and
    // falls back to its rotation.
    if (emitter.alongMotion && glm::length(motion) > 0) return glm::normalize(motion);
    const float angle = Radians(particle.rotation + particle.spin * particle.age);
    // Angle 0 points up, and 90 degrees points left, so positive angles turn counterclockwise.
    return {-std::sin(angle), std::cos(angle)};
}

Color ColorNow(const Emitter& emitter, const Particle& particle) {
    const float age = particle.age / particle.life;
    Color color = particle.color * emitter.colorOverLife.At(age, Color{1, 1, 1, 1});
    // Multiplies the alpha that colorOverLife may already have changed.
    color.a *= emitter.alphaOverLife.At(age, 1);
    return color;
}

Vec2 HalfSizeNow(const Emitter& emitter, const Particle& particle, const Sprite& sprite) {
    const float height = particle.size * emitter.sizeOverLife.At(particle.age / particle.life, 1);
    float width = height * sprite.Size().x / sprite.Size().y;
    // The cosine passes through 0 and below, so the sprite narrows to a line and then shows
    // mirrored, as if it turned round. The height is left alone.
    if (particle.flutter != 0) width *= std::cos(particle.phase + fullTurn * particle.flutter * particle.age);
    return Vec2(width, height * emitter.stretch) / 2.0f;
}

float SwayNow(const Emitter& emitter, const Particle& particle) {
    const float wave = std::sin(particle.phase + fullTurn * swaysPerSecond * particle.age);
    // Taking off the wave's value at age 0 makes the sway start from nothing, so a particle
    // appears exactly where it was born.
    return emitter.sway * (wave - std::sin(particle.phase));
}

/// The mean length that `transform` gives to a unit of its x and y axes.
float MeanScale(const Mat4& transform) {
    return (glm::length(Vec3(transform[0])) + glm::length(Vec3(transform[1]))) / 2;
}

}  // namespace

// Keeps only a pointer, so the recipe must outlive the swarm.
ParticleSwarm::ParticleSwarm(const Emitter& recipe, unsigned seed) : emitter(&recipe) {
    // Neighbouring seeds would start this simple generator on similar numbers; the sequence
    // scrambles them apart.
    std::seed_seq scrambled{seed};
    random.seed(scrambled);
}

void ParticleSwarm::Emit(float start, float end, const Mat4& birthplace, Color tint) {
    int count = 0;
    if (emitter->rate > 0) {
        // The fraction of a particle carries over to the next call. At 10 a second and steps of
        // 0.016 s, 0.16 is owed each time, so the seventh step makes the first particle and keeps
        // 0.12.
        owed += emitter->rate * (end - start);
        count = static_cast<int>(owed);
        owed -= static_cast<float>(count);
    }
    for (const Emitter::Burst& burst : emitter->bursts) {
        // The end is left out, so spans that follow on from each other fire a burst once.
        if (burst.time >= start && burst.time < end) count += burst.count;
    }
    for (int i = 0; i < count; ++i) Spawn(birthplace, tint);
}

void ParticleSwarm::Move(float seconds, Vec3 down) {
    // Exponential, so the drag over a second is the same however it is cut into steps: a drag of 2
    // over half a second keeps e^-1, about 0.37.
    const float speedKept = std::exp(-emitter->drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + down * emitter->gravity * particle.unit * seconds;
        // Saved before the move, so the two positions span the path of this step.
        particle.previousPosition = particle.position;
        particle.position += particle.velocity * seconds;
    }
    // What survives has an age below its life, which keeps the share used for the curves under 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSwarm::Draw(DrawContext& context, const Mat4& toWorld) const {
    // Without sprites the index in each particle is a mere 0 and must not be used.
    if (emitter->sprites.empty()) return;
    const Vec3 right = context.ViewRight();
    const Vec3 up = context.ViewUp();
    const float scale = MeanScale(toWorld);
    for (const Particle& particle : particles) {
        const Sprite& sprite = *emitter->sprites[particle.sprite];
        const float unit = particle.unit * scale;
        const Vec3 center =
            TransformPoint(toWorld, particle.position) + right * SwayNow(*emitter, particle) * unit;
        const Vec3 motion = TransformVector(toWorld, particle.velocity);
        const Vec2 top = UpInView(*emitter, particle, {glm::dot(motion, right), glm::dot(motion, up)});
        const Vec2 half = HalfSizeNow(*emitter, particle, sprite) * unit;
        // The top turned a quarter clockwise: with the top at (0, 1), across is right and along is
        // up.
        const Vec3 across = (right * top.y - up * top.x) * half.x;
        const Vec3 along = (right * top.x + up * top.y) * half.y;

        const Sprite::Region& region = sprite.AtlasRegion();
        const Color color = ColorNow(*emitter, particle);
        const std::array<FlatVertex, 4> corners{{
            {center - across - along, region.bottomLeft, color},
            {center + across - along, {region.topRight.x, region.bottomLeft.y}, color},
            {center + across + along, region.topRight, color},
            {center - across + along, {region.bottomLeft.x, region.topRight.y}, color},
        }};
        // The corners are already in world space, hence the identity matrix.
        context.Quads(region.texture, corners, Mat4(1), emitter->additive ? Blend::Additive : Blend::Alpha);
    }
}

void ParticleSwarm::Spawn(const Mat4& birthplace, Color tint) {
    // A birthplace scaled to nothing would make the division by unit below fail.
    if (MeanScale(birthplace) == 0) return;
    // Picked first and shared, so that a particle on a ring can fly away from its own place on it.
    const Vec3 outward = PickOutwardDirection();
    const Vec3 place = PickPlace(outward);
    const Vec3 heading = PickInCone(emitter->outward ? outward : emitter->direction, emitter->spread);

    Particle& particle = particles.emplace_back();
    particle.unit = MeanScale(birthplace);
    particle.position = TransformPoint(birthplace, emitter->offset + place);
    particle.previousPosition = particle.position;
    // Normalizing after the transform lets an uneven scale bend the heading without changing the
    // speed.
    particle.velocity = Normalized(TransformVector(birthplace, heading) / particle.unit) *
                        Pick(emitter->speed) * particle.unit;
    particle.life = Pick(emitter->life);
    particle.size = Pick(emitter->size);
    particle.rotation = Pick(emitter->rotation);
    particle.spin = Pick(emitter->spin);
    particle.flutter = Pick(emitter->flutter);
    particle.phase = Pick({0, fullTurn});
    particle.color =
        emitter->colors.empty() ? tint : tint * emitter->colors[PickIndex(emitter->colors.size())];
    particle.sprite = PickIndex(emitter->sprites.size());
}

float ParticleSwarm::Pick(Spread spread) {
    const float fraction = static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max());
    return std::lerp(spread.low, spread.high, fraction);
}

std::size_t ParticleSwarm::PickIndex(std::size_t count) {
    // An empty list gives 0 in place of a division by zero.
    return count > 0 ? random() % count : 0;
}

Vec3 ParticleSwarm::PickInCone(Vec3 axis, float halfAngle) {
    // Even picks of the cosine spread directions evenly over the sphere's surface. A half angle of
    // 0 gives the axis itself and 180 the whole sphere. The axis must be a unit vector.
    const float along = Pick({std::cos(Radians(halfAngle)), 1});
    const float around = Pick({0, fullTurn});
    const Vec3 side =
        glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
    const Vec3 across = side * std::cos(around) + glm::cross(axis, side) * std::sin(around);
    return axis * along + across * std::sqrt(1 - along * along);
}

Vec3 ParticleSwarm::PickOutwardDirection() {
    // Turning by the golden angle spreads even a handful of particles evenly all the way round.
    constexpr float goldenAngle = 2.39996f;
    constexpr float jitter = 0.25f;
    bearing = std::fmod(bearing + goldenAngle, fullTurn);
    // The jitter is left out of bearing, so it does not build up from particle to particle.
    const float angle = bearing + Pick({-jitter, jitter});
    switch (emitter->shape) {
        case Emitter::Shape::Circle:
        case Emitter::Shape::Ring: return {std::cos(angle), std::sin(angle), 0};
        case Emitter::Shape::Disc: return {std::cos(angle), 0, std::sin(angle)};
        case Emitter::Shape::Box:
        case Emitter::Shape::Sphere: break;
    }
    return PickInCone({0, 1, 0}, 180);
}

Vec3 ParticleSwarm::PickPlace(Vec3 outward) {
    constexpr Spread side{-0.5f, 0.5f};
    switch (emitter->shape) {
        case Emitter::Shape::Box: return emitter->extent * Vec3{Pick(side), Pick(side), Pick(side)};
        // The cube root fills the volume evenly: half the radius encloses an eighth of it, and a
        // pick of 1/8 gives 1/2. The flat shapes use the square root in the same way, where 1/4
        // gives 1/2.
        case Emitter::Shape::Sphere: return emitter->extent * outward * std::cbrt(Pick({0, 1}));
        case Emitter::Shape::Circle:
        case Emitter::Shape::Disc: return emitter->extent * outward * std::sqrt(Pick({0, 1}));
        case Emitter::Shape::Ring: break;
    }
    // A ring is the rim alone, at the full radius.
    return emitter->extent * outward;
}

}  // namespace engine
