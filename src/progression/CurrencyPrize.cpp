/*
 * Animates one prize picture with tweens, from hidden to hovering to a burst of copies.
 * ScaleUpBallanceObjects comes first and FlyAway after it, and both are sequences whose end the
 * caller can await. Reset restores the hidden state after the flight and whenever the component is
 * enabled or disabled, so a ceremony cut short leaves nothing behind for the next.
 */
#include "progression/CurrencyPrize.h"

#include "engine/animation/Tween.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace progression {
namespace {

const ComponentRegistration<CurrencyPrize> registration;

constexpr Vec3 hoverLift{0, 5, 0};
constexpr Vec3 rockingAngles{0, 0, -3};
/// Far past opaque, so that the glow is there almost at once.
constexpr float glowAlpha = 120;
constexpr float secondsBetweenCopies = 0.08f;
constexpr float pulseGrowth = 2;
constexpr float arrivalScale = 0.3f;
// Outlasts the tweens of the last copy, which end 1.5 seconds after its launch, so that Reset cuts
// none of them off.
constexpr float secondsAfterFlight = 2;

}  // namespace

void CurrencyPrize::Describe(Schema<CurrencyPrize>& schema) {
    schema.Required("picture", &CurrencyPrize::picture);
    schema.Required("glow", &CurrencyPrize::glow);
    schema.Required("amountText", &CurrencyPrize::amountText);
    schema.Field("startPosition", &CurrencyPrize::startPosition);
    schema.Field("endPosition", &CurrencyPrize::endPosition);
    schema.Field("endScale", &CurrencyPrize::endScale);
    schema.Required("copies", &CurrencyPrize::copies);
    schema.Field("restPosition", &CurrencyPrize::restPosition);
    schema.Required("path", &CurrencyPrize::path);
}

Sequence CurrencyPrize::ScaleUpBallanceObjects(int amount) {
    Object& shown = picture->Owner();
    amountText->SetText(std::to_string(amount));
    glow->Owner().SetActive(true);
    Tween::Fade(glow, glowAlpha, 0.5f);
    Tween::MoveLocal(shown, endPosition, 0.4f);
    // Only the scaling is awaited. The move beside it takes 0.4 seconds and is over when the
    // hovering starts to move the same object.
    co_await Tween::Scale(shown, endScale, 1).WithEase(Ease::OutBounce);

    amountText->Owner().SetActive(true);
    Tween::MoveLocal(shown, endPosition + hoverLift, 1)
        .WithEase(Ease::InOutSine)
        .WithDelay(Random::Value())
        .BackAndForth();
    Tween::RotateLocal(shown, rockingAngles, 4).WithEase(Ease::InOutSine).BackAndForth();
}

Sequence CurrencyPrize::FlyAway() {
    Object& shown = picture->Owner();
    for (int index = 0; index < copies->ChildCount(); ++index) {
        co_await Seconds(secondsBetweenCopies);
        // Every pulse has the same target, so without going back to endScale first, only the first
        // would be noticeable.
        shown.SetLocalScale(Vec3(endScale));
        Tween::Scale(shown, endScale + pulseGrowth, 0.1f);
        // Each child of copies must carry a SpriteRenderer, here and in Reset.
        Launch(*copies->Child(index).Get<SpriteRenderer>());
    }
    Tween::Fade(picture, 0, 1);
    amountText->Owner().SetActive(false);
    glow->Owner().SetActive(false);
    co_await Seconds(secondsAfterFlight);
    Reset();
}

void CurrencyPrize::Reset() {
    const auto putAway = [](SpriteRenderer& sprite, Vec3 position) {
        // Comes before the values are set, as a tween still running would overwrite them.
        Tween::KillAll(sprite.Owner());
        // Undoes the fade to 0 that FlyAway and Launch leave behind.
        sprite.color = Color();
        sprite.Owner().SetLocalPosition(position);
        sprite.Owner().SetLocalEulerAngles({});
        sprite.Owner().SetLocalScale({});
    };
    putAway(*picture, startPosition);
    for (const Handle<Object>& copy : copies->Children()) putAway(*copy->Get<SpriteRenderer>(), restPosition);
    Tween::KillAll(glow->Owner());
    glow->SetAlpha(0);
    glow->Owner().SetActive(false);
    amountText->Owner().SetActive(false);
}

// Starts all four tweens at once and returns. The copy grows for 0.5 seconds, and then begins to
// shrink and fade. The fade and the path both end at 1 second, so it vanishes as it arrives.
void CurrencyPrize::Launch(SpriteRenderer& copy) const {
    Tween::Scale(copy.Owner(), 1, 0.5f).WithEase(Ease::OutExpo);
    Tween::PathLocal(copy.Owner(), path, 1).WithEase(Ease::InQuint);
    Tween::Fade(copy, 0, 0.5f).WithDelay(0.5f).WithEase(Ease::InCirc);
    Tween::Scale(copy.Owner(), arrivalScale, 1).WithDelay(0.5f);
}

}  // namespace progression
