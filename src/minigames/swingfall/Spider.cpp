/*
 * Drives a spider from waking to its catch or its fall. A start flag or the rope event leads to
 * RopeConnected, which after a short delay lets OnUpdate act. From then on each unpaused frame
 * either moves the spider along the rope's points or, once the rope is lost, hands over to
 * SpiderFail. The stand-up animation runs beside the walk under a name of its own, so that both
 * endings can stop it.
 */
#include "minigames/swingfall/Spider.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "minigames/swingfall/Candy.h"

namespace minigames {
namespace {

const ComponentRegistration<Spider> registration;

constexpr std::string_view settingOff = "AnimateSpider";
constexpr float wakingSeconds = 0.2f;
constexpr Vec2 startledHop{0, 0.1f};
constexpr float hangingSeconds = 0.2f;
constexpr float fallingMass = 10;
constexpr float fallingSeconds = 2;

}  // namespace

void Spider::Describe(Schema<Spider>& schema) {
    schema.Required("ropeObject", &Spider::ropeObject);
    schema.Field("runSpiderOnStart", &Spider::runSpiderOnStart);
    schema.Field("speed", &Spider::speed);
}

void Spider::SpiderCatch(Candy& candy) {
    // AnimateSpider ends by switching the walking animation on, so it must be stopped before that
    // is switched off.
    Stop(settingOff);
    animator->SetBool("SpiderWalking", false);
    for (const Handle<SpriteRenderer>& picture : Owner().GetAllInChildren<SpriteRenderer>())
        picture->SetEnabled(false);
    candy.Start(candy.BeCarriedOff());
}

void Spider::OnEnable() {
    animator = Owner().Get<Animator>();
    ropeConnectedEvent.Add(this, &Spider::RopeConnected);
}

void Spider::OnFirstFrame() {
    if (runSpiderOnStart) RopeConnected();
}

void Spider::OnUpdate() {
    // The speed counts per frame, so a paused frame must not move the spider.
    if (!spiderInitialized || Time::Delta() == 0) return;
    // An empty rope handle counts as a lost rope only after the spider has set out. Before that it
    // just waits.
    if (ropeObject ? ropeObject->ropeIsCut : spiderGo) {
        // Disabling ends the updates, so the fall is started only once.
        SetEnabled(false);
        Start(SpiderFail());
    } else if (ropeObject && ropeObject->Owner().IsActive()) {
        if (!std::exchange(spiderGo, true)) Start(AnimateSpider(), settingOff);
        Walk();
    }
}

void Spider::RopeConnected() {
    CallAfter(wakingSeconds, [this] { spiderInitialized = true; });
}

void Spider::Walk() {
    const std::vector<Vec2>& points = ropeObject->Points();
    // The index of the last stretch, not of the last point: five points give 3. Fewer than two
    // points give no stretch to walk on.
    const int lastIndex = static_cast<int>(points.size()) - 2;
    if (lastIndex < 0) return;

    // Stretches of no length are skipped, as the step below divides by the length.
    int index = std::min(FloorToInt(progress), lastIndex);
    while (index < lastIndex && points[index] == points[index + 1]) progress = static_cast<float>(++index);
    spiderOnLastNode = index == lastIndex;
    const Vec2 along = points[index + 1] - points[index];
    // Progress counts nodes, so the step depends on the stretch: 0.01 units on one of 0.05 add
    // 0.2, five frames for the whole. On the last stretch the spider stays at its beginning.
    progress = spiderOnLastNode ? static_cast<float>(index) : progress + speed / length(along);

    const Vec2 place = Lerp(points[index], points[index + 1], progress - static_cast<float>(index));
    Owner().SetPosition(Vec3(place, Owner().Position().z));
    // It is drawn facing down.
    Owner().SetEulerAngles({0, 0, Degrees(std::atan2(along.y, along.x)) + 90});
}

Sequence Spider::AnimateSpider() {
    for (const char* state : {"SpiderStandUp", "SpiderComesDown"}) {
        animator->SetTrigger(state);
        // The length is read only after the state has been entered, so that the wait fits this
        // state.
        co_await animator->UntilInState(state);
        co_await Seconds(animator->StateLength());
    }
    animator->SetBool("SpiderWalking", true);
}

Sequence Spider::SpiderFail() {
    Stop(settingOff);
    Owner().SetEulerAngles(Vec3(0));
    animator->SetBool("SpiderWalking", false);
    animator->SetTrigger("SpiderFailing");
    // Without its collider the falling spider touches nothing more.
    Owner().Get<Collider2D>()->SetEnabled(false);
    const Handle<Rigidbody2D> body = Owner().Get<Rigidbody2D>();
    body->AddImpulse(startledHop);
    co_await Seconds(hangingSeconds);
    body->gravityScale = 1;
    body->mass = fallingMass;
    Owner().DestroyAfter(fallingSeconds);
}

}  // namespace minigames
