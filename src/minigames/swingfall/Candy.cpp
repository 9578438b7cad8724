/*
 * Turns the candy's trigger contacts into the end of an attempt or a change of its physics.
 * OnTriggerEnter2D picks a handler by the other object's name or tag; bubbles swap gravity, drag
 * and mass, while the target sets levelCleared and the hazards set missed. Those two flags keep a
 * win and a miss from both counting. A miss is passed to the pet, whose own sequence restarts the
 * level. Ropes are looked up in their container whenever they must fade or be marked as cut.
 */
#include "minigames/swingfall/Candy.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "framework/audio/AudioManager.h"
#include "minigames/swingfall/PibboTarget.h"
#include "minigames/swingfall/Spider.h"
#include "minigames/swingfall/SwingfallConstants.h"
#include "minigames/swingfall/SwingfallController.h"

namespace minigames {
namespace {

using Names = SwingfallConstants;

const ComponentRegistration<Candy> registration;

constexpr int glowChild = 0;
constexpr int gripChild = 1;
/// In front of the candy, so that a tap finds the bubble.
constexpr Vec3 carriedBubblePosition{0, 0, -0.1f};
constexpr float spiderHoldSeconds = 1;
constexpr Vec2 spiderFling{2, 20};
constexpr float leanDegreesPerSpeed = 7;

bool IsSpikes(std::string_view name) {
    constexpr std::array names{Names::spikesObjName, Names::spikes1ObjName, Names::spikes2ObjName,
                               Names::spikes3ObjName, Names::spikes4ObjName};
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void Candy::Describe(Schema<Candy>& schema) {
    schema.Required("ropesContainer", &Candy::ropesContainer);
    schema.Field("linearDragHigh", &Candy::linearDragHigh);
    schema.Field("massHigh", &Candy::massHigh);
    schema.Field("linearDragLow", &Candy::linearDragLow);
    schema.Field("massLow", &Candy::massLow);
    schema.Field("negativeGravity", &Candy::negativeGravity);
    schema.Field("disableCollidersWhenHitTarget", &Candy::disableCollidersWhenHitTarget);
    schema.Field("disableCollidersWhenHitSpikes", &Candy::disableCollidersWhenHitSpikes);
    schema.Field("disableCollidersWhenHitSpider", &Candy::disableCollidersWhenHitSpider);
}

Handle<Candy> Candy::Of(const Collider2D& collider) {
    return collider.Owner().name == Names::candyObjName ? collider.Owner().Get<Candy>() : nullptr;
}

// The sign alone picks drag and mass: with the defaults -1 gives drag 9 and mass 50, while 1, and
// 0 too, give 0.2 and 2.
void Candy::ApplyGravity(float gravity) {
    body->gravityScale = gravity;
    body->drag = gravity < 0 ? linearDragHigh : linearDragLow;
    body->mass = gravity < 0 ? massHigh : massLow;
}

void Candy::ChangeLinearDrag(float linearDrag) {
    body->drag = linearDrag;
}

void Candy::PopTheBubble() {
    if (!bubble) return;
    PlaySound(SoundList::Swingfall_Pop);
    ApplyGravity(1);
    // Clearing the handle first makes IsInBubble false at once and a second pop do nothing, while
    // the sequence keeps the bursting object until it is destroyed.
    Start(RemoveBubble(std::exchange(bubble, nullptr)));
}

Sequence Candy::BeCarriedOff() {
    Hide();
    Owner().Child(gripChild).SetActive(true);
    ClearAllRopesOnObjectDestroy();
    co_await Seconds(spiderHoldSeconds);
    // The ropes go off before the fling, whose impulse of {2, 20} adds {1, 10} to the velocity at
    // a mass of 2.
    for (const Handle<Rope>& rope : Ropes()) rope->Owner().SetActive(false);
    body->AddImpulse(spiderFling);
}

void Candy::OnWake() {
    body = Owner().Get<Rigidbody2D>();
}

void Candy::OnUpdate() {
    if (Input::KeyWentUp(Key::S)) ApplyGravity(negativeGravity);
    if (Input::KeyWentUp(Key::D)) ApplyGravity(1);
    Lean();
}

void Candy::OnTriggerEnter2D(Collider2D& other) {
    // Only a win stops all contacts here. After a miss the handlers decide for themselves: bubble,
    // target and spider return early, while spikes and the dead zone still hide the candy.
    if (levelCleared) return;
    Object& touched = other.Owner();
    if (touched.name == Names::bubbleObjName) {
        EnterBubble(touched);
    } else if (touched.name == Names::targetObjName) {
        ReachTarget(touched);
    } else if (touched.tag == Names::deadZoneTag) {
        FallOut();
    } else if (IsSpikes(touched.name)) {
        if (disableCollidersWhenHitSpikes) DisableColliders();
        HitHazard();
    } else if (touched.name == Names::spiderObjName) {
        MeetSpider(touched);
    } else if (touched.name == Names::electroshockObjName) {
        HitHazard();
    }
}

void Candy::OnTriggerStay2D(Collider2D& other) {
    if (other.Owner().name == Names::spiderObjName) MeetSpider(other.Owner());
}

void Candy::EnterBubble(Object& touched) {
    // The carried bubble is a child of the candy and must not be taken for a new one.
    if (missed || touched.IsWithin(Owner())) return;
    if (bubble) return touched.Destroy();
    // One that is still bursting holds the candy until it has gone.
    if (std::ranges::any_of(Owner().Children(), [](const Handle<Object>& child) {
            return child->name == Names::bubbleObjName;
        })) {
        return;
    }
    bubble = touched;
    touched.SetParent(Owner(), false);
    touched.SetLocalPosition(carriedBubblePosition);
    ApplyGravity(negativeGravity);
    touched.Get<Animator>()->SetTrigger("BubbleMove");
}

void Candy::ReachTarget(const Object& target) {
    if (missed) return;
    // Set before the rest, so that later trigger entries are ignored and MeetSpider cannot turn
    // the win into a miss.
    levelCleared = true;
    if (disableCollidersWhenHitTarget) DisableColliders();
    ClearAllRopesOnObjectDestroy();
    SwingfallController::_instance->LevelCompleted();
    Hide();
    PopTheBubble();
    // Or the fading ropes would go on swinging with nothing on them.
    body->bodyType = BodyType2D::Static;
    target.GetInChildren<PibboTarget>()->CandyCollected();
}

void Candy::FallOut() {
    Hide();
    for (const Handle<CircleCollider2D>& collider : Owner().GetAllInChildren<CircleCollider2D>())
        collider->SetEnabled(false);
    Miss();
}

void Candy::HitHazard() {
    CandyBurst();
    PopTheBubble();
    Miss();
}

void Candy::MeetSpider(const Object& touched) {
    const Handle<Spider> spider = touched.Get<Spider>();
    // Runs on entry and for as long as the contact lasts, because the spider may reach the last
    // node while the candy already touches it. Once Miss has set missed, later calls return here
    // and the catch happens once.
    if (levelCleared || missed || !spider) return;
    Log::Info("Colide Spider 1");
    if (!spider->spiderOnLastNode) return;
    Log::Info("Colide Spider 2");
    PopTheBubble();
    Miss();
    Log::Info("Colide Spider 3");
    spider->SpiderCatch(*this);
    Log::Info("Colide Spider 4");
    spiderCatch = true;
    if (disableCollidersWhenHitSpider) DisableColliders();
}

void Candy::Miss() {
    // The first miss alone reaches the pet, so the level is not restarted twice; with no pet in
    // the scene the miss is only recorded.
    if (std::exchange(missed, true)) return;
    if (const Handle<Object> pet = Find(Names::petObjName)) pet->Get<PibboTarget>()->Miss();
}

void Candy::CandyBurst() {
    if (broken) return;
    Hide();
    DisableColliders();
    // A candy that the spider has caught yields no pieces, and its body type is left as it is.
    if (spiderCatch) return;

    for (const Handle<Object>& child : Owner().Children()) {
        if (child->name != "CandyPart") continue;
        child->SetActive(true);
        const float sideways = Random::Range(-1.0f, 1.0f);
        child->Get<Rigidbody2D>()->AddImpulse({sideways, static_cast<float>(Random::Range(3, 5))});
    }
    broken = true;
    body->bodyType = BodyType2D::Static;
    ClearAllRopesOnObjectDestroy();
    AllRopesIsCut();
}

void Candy::Hide() {
    Owner().Get<SpriteRenderer>()->SetEnabled(false);
    Owner().Child(glowChild).SetActive(false);
}

void Candy::DisableColliders() {
    Owner().Get<Collider2D>()->SetEnabled(false);
}

// The body does not turn by itself, because the ropes are tied to its middle.
void Candy::Lean() {
    if (body->bodyType != BodyType2D::Dynamic) return;
    // At a sideways speed of 3 the goal is 21 degrees; a frame of 0.02 s covers 0.02 * 5 = 0.1 of
    // the way, so the lean goes from 0 to 2.1.
    leanDegrees = Lerp(leanDegrees, body->velocity.x * leanDegreesPerSpeed, Time::Delta() * 5);
    Owner().SetLocalEulerAngles({0, 0, -leanDegrees});
}

std::vector<Handle<Rope>> Candy::Ropes() const {
    return ropesContainer->GetAllInChildren<Rope>();
}

void Candy::ClearAllRopesOnObjectDestroy() {
    for (const Handle<Rope>& rope : Ropes()) rope->DestroyDelayed();
}

void Candy::AllRopesIsCut() {
    for (const Handle<Rope>& rope : Ropes()) rope->ropeIsCut = true;
}

Sequence Candy::RemoveBubble(Handle<Object> burst) {
    burst->Get<Collider2D>()->SetEnabled(false);
    const Handle<Animator> animator = burst->Get<Animator>();
    animator->SetTrigger("BubbleBurst");
    // The burst state must have begun before its length is read, or the wait would take the length
    // of the state before.
    co_await animator->UntilInState("Bubble_Burst");
    co_await Seconds(animator->StateLength());
    burst->Destroy();
}

}  // namespace minigames
