#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace minigames {

/// Pibbo waiting for the candy: it opens its mouth when that comes near, eats it or mourns it, and fidgets in
/// between.
class PibboTarget : public Component, public ContactListener2D {
public:
    static void Describe(Schema<PibboTarget>& schema);

    void CandyCollected();
    /// Restarts the level when Pibbo has got over it.
    void Miss();
    /// Told by the idle state as it begins, with its length.
    void ReturnToIdle(float animationDuration);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void SetStandGraphics(WorldRefId world);
    void OpenMouth(bool state);
    void PlayExtra();
    Sequence MournAndRestart();
    Sequence Fidget(float animLength);

    Handle<SpriteRenderer> stand;

    Handle<Animator> targetAnimator;
    /// The idle rounds since an extra was last considered.
    int extCounter = 0;
    /// The candy is eaten or lost.
    bool isOver = false;
};

}  // namespace minigames
