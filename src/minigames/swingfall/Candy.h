#pragma once

#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Rigidbody2D;
class Rope;
}  // namespace engine

namespace minigames {

/// The sweet that has to reach Pibbo. It tells what it has touched by the other object's name, and its first
/// win or miss decides the attempt.
class Candy : public Component, public ContactListener2D {
public:
    static void Describe(Schema<Candy>& schema);
    /// The candy that the collider belongs to. A bubble that carries one does not count.
    static Handle<Candy> Of(const Collider2D& collider);

    /// Under negative gravity it also becomes heavy and slow, as it is in a bubble.
    void ApplyGravity(float gravity);
    void ChangeLinearDrag(float linearDrag);
    bool IsInBubble() const { return static_cast<bool>(bubble); }
    void PopTheBubble();

    /// Swaps its picture for the one in the spider's grip, and has the spider make off with it.
    Sequence BeCarriedOff();

    bool HasMissed() const { return missed; }

    bool levelCleared = false;
    bool spiderCatch = false;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;

    void EnterBubble(Object& touched);
    void ReachTarget(const Object& target);
    void FallOut();
    void HitHazard();
    void MeetSpider(const Object& touched);
    void Miss();

    void CandyBurst();
    void Hide();
    void DisableColliders();
    void Lean();
    std::vector<Handle<Rope>> Ropes() const;
    void ClearAllRopesOnObjectDestroy();
    void AllRopesIsCut();
    Sequence RemoveBubble(Handle<Object> burst);

    Handle<Object> ropesContainer;
    float linearDragHigh = 9;
    float massHigh = 50;
    float linearDragLow = 0.2f;
    float massLow = 2;
    float negativeGravity = -1;
    bool disableCollidersWhenHitTarget = false;
    bool disableCollidersWhenHitSpikes = false;
    bool disableCollidersWhenHitSpider = false;

    Handle<Rigidbody2D> body;
    /// The one that carries it; none once that has begun to burst.
    Handle<Object> bubble;
    bool missed = false;
    bool broken = false;
    float leanDegrees = 0;
};

}  // namespace minigames
