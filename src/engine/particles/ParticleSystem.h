#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Drawable.h"

namespace engine {

struct Effect;
class ParticleSwarm;
class ParticleSystem;

/// For a component beside a collider: told once for each particle that hits it.
class ParticleListener {
public:
    virtual ~ParticleListener() = default;
    virtual void OnParticleCollision(ParticleSystem& source) = 0;
};

/// Plays an effect at its object, in a room or on a screen; docs/content/effects.md teaches the content.
/// Deactivating the object stops it and takes its particles away.
class ParticleSystem : public Drawable {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts this effect and those of the descendants. A one-off starts again; a running loop just goes on.
    void Play();
    /// Gives off no more, here and in the descendants. The particles in flight live out their lives.
    void Stop();
    /// Takes the particles in flight away.
    void Clear();

    /// From Play until Stop, or until the last particle of a one-off is gone.
    bool IsPlaying() const { return playing; }
    int ParticleCount() const;

    void Draw(DrawContext& context) override;

    Asset<Effect> effect;
    /// What a length of 1 in the effect measures here. The object's own scale counts as well.
    float scale = 1;
    /// The start colour: it tints the particles that are born from now on.
    Color color;
    bool playOnEnable = true;
    /// Destroys the object once the effect is over.
    bool destroyWhenDone = false;
    bool unscaledTime = false;
    /// Particles end at the first collider of these layers, whose ParticleListeners are told.
    std::optional<LayerMask> collidesWith;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Advance(float seconds);
    void Emit(float seconds);
    void Collide();
    /// From the effect's units to the world.
    Mat4 EffectMatrix() const;

    std::vector<ParticleSwarm> swarms;
    /// Within the effect's duration.
    float time = 0;
    bool playing = false;
    /// Stop was called while the object was being activated, before this component's turn.
    bool stoppedEarly = false;
    bool live = false;
};

}  // namespace engine
