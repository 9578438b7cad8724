/*
 * Plays an effect with one swarm of particles per emitter, moved on once per late update. Begin
 * makes the swarms and rewinds the clock; OnLateUpdate then runs Advance, the collisions and the
 * check for the end, in that order. `playing` governs only the giving off of particles, while a
 * filled `swarms` keeps the update going, so particles in flight outlive Stop. A local effect
 * keeps its particles in its own units and applies EffectMatrix when it draws or collides; any
 * other applies it at birth and keeps them in world space.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/animation/AnimationClock.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/particles/ParticleSwarm.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

const ComponentRegistration<ParticleSystem> registration;

/// Gives each swarm of a world other random numbers, and the same ones in every run.
class ParticleSeeds : public System {
public:
    static constexpr Phase phase = Phase::Effects;

    // The first seed is 1, not 0, because std::minstd_rand treats a seed of 0 as 1 and the first
    // two seeds would then give the same numbers.
    unsigned Next() { return ++last; }

private:
    unsigned last = 0;
};

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Required("effect", &ParticleSystem::effect);
    schema.Field("scale", &ParticleSystem::scale);
    schema.Field("color", &ParticleSystem::color);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    schema.Field("unscaledTime", &ParticleSystem::unscaledTime);
    schema.Field("collidesWith", &ParticleSystem::collidesWith);
    schema.Field("sortingOrder", &ParticleSystem::sortingOrder);
    schema.Operation("Play", &ParticleSystem::Play);
    schema.Operation("Stop", &ParticleSystem::Stop);
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play() {
    for (const Handle<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) {
        if (system->IsActiveAndEnabled()) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const Handle<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->playing = false;
        // Set only for a system whose OnEnable is still to come; OnEnable uses the flag up instead
        // of beginning.
        system->stoppedEarly = system->IsActiveAndEnabled() && !system->live;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSwarm& swarm : swarms) swarm.particles.clear();
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const ParticleSwarm& swarm : swarms) count += swarm.particles.size();
    return static_cast<int>(count);
}

void ParticleSystem::Draw(DrawContext& context) {
    for (const ParticleSwarm& swarm : swarms) swarm.Draw(context, effect->local ? EffectMatrix() : Mat4(1));
}

void ParticleSystem::OnEnable() {
    live = true;
    // The exchange stands first so that the flag is cleared even when playOnEnable is off.
    if (!std::exchange(stoppedEarly, false) && playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    live = false;
    playing = false;
    swarms.clear();
}

void ParticleSystem::OnLateUpdate() {
    // Without swarms there is nothing to move or to end, so the clock is not even asked.
    const float seconds = swarms.empty() ? 0 : AnimationSeconds(Owner(), unscaledTime);
    if (seconds <= 0) return;
    // Warming up waits until here because a fresh object is often put in its place only after its enable
    // step.
    if (playing && time == 0 && effect->prewarm && ParticleCount() == 0) {
        constexpr float coarseStep = 0.05f;
        // A longest life of 2 s takes 40 steps of 0.05 s, enough for the first particles to reach
        // their full age. Nothing collides during these steps, as Advance does not call Collide.
        const int steps = RoundToInt(effect->LongestLife() / coarseStep);
        for (int step = 0; step < steps; ++step) Advance(coarseStep);
    }
    Advance(seconds);
    if (collidesWith) Collide();
    // A listener told by Collide may have disabled this component, which empties the swarms.
    // Without this return that would pass for a finished effect, and destroyWhenDone would destroy
    // an object that was only hidden.
    if (!live) return;

    const bool emitting = playing && (effect->loop || time <= effect->duration);
    if (emitting || ParticleCount() > 0) return;
    playing = false;
    swarms.clear();
    if (destroyWhenDone) Owner().Destroy();
}

void ParticleSystem::Begin() {
    stoppedEarly = false;
    // A one-off that is still playing gets past this and starts again from time 0.
    if (!effect || (playing && effect->loop)) return;
    // Swarms of an earlier run are kept with their particles, so a restart adds to those still in
    // flight.
    if (swarms.empty()) {
        for (const Emitter& emitter : effect->emitters) {
            swarms.emplace_back(emitter, World::GetSystem<ParticleSeeds>().Next());
        }
    }
    playing = true;
    time = 0;
}

void ParticleSystem::Advance(float seconds) {
    // New particles are given off before the move, so they take part in it.
    if (playing) Emit(seconds);
    const Vec3 down(0, -1, 0);
    for (ParticleSwarm& swarm : swarms)
        swarm.Move(seconds, effect->local ? Inverse(Owner().Rotation()) * down : down);
}

void ParticleSystem::Emit(float seconds) {
    const Mat4 birthplace = effect->local ? Mat4(1) : EffectMatrix();
    const auto emit = [&](float start, float end) {
        for (ParticleSwarm& swarm : swarms) swarm.Emit(start, end, birthplace, color);
    };
    const float start = time;
    time += seconds;
    // A step over the end of a loop is split there. With a duration of 2, a time of 1.9 and a step
    // of 0.3, the time becomes 0.2, and the swarms emit from 1.9 to 2 and then from 0 to 0.2.
    if (effect->loop && time >= effect->duration) {
        time = std::fmod(time, effect->duration);
        emit(start, effect->duration);
        emit(0, time);
    } else if (start <= effect->duration) {
        emit(start, time);
    }
}

void ParticleSystem::Collide() {
    const Mat4 toWorld = effect->local ? EffectMatrix() : Mat4(1);
    std::vector<Handle<Object>> struck;
    for (ParticleSwarm& swarm : swarms) {
        std::erase_if(swarm.particles, [&](const Particle& particle) {
            // Size times unit is a diameter. A size of 0.5 and a unit of 2 under a world scale of
            // 3 give a radius of 1.5.
            const float radius =
                glm::length(TransformVector(toWorld, {particle.size * particle.unit / 2, 0, 0}));
            // Sweeping the whole path of the last move catches a collider that a fast particle has
            // already passed.
            const std::optional<RaycastHit> hit =
                Physics::Sweep(TransformPoint(toWorld, particle.previousPosition),
                               TransformPoint(toWorld, particle.position), radius, *collidesWith);
            if (hit) struck.push_back(hit->object);
            return hit.has_value();
        });
    }
    // Listeners are told only now, as they may stop this system or hide its object.
    for (const Handle<Object>& object : struck) {
        // An earlier listener may have destroyed this object.
        if (!object) continue;
        object->Notify<ParticleListener>(
            [this](ParticleListener& listener) { listener.OnParticleCollision(*this); });
    }
}

Mat4 ParticleSystem::EffectMatrix() const {
    // The effect's scale applies before the object's: a length of 1 with a scale of 2 on an object
    // scaled by 3 measures 6.
    return Owner().WorldMatrix() * PoseMatrix(Vec3(0), {1, 0, 0, 0}, Vec3(scale));
}

}  // namespace engine
