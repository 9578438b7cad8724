/*
 * Counts a text from one number to another in a sequence that advances once a frame. Enabling the
 * component starts a run from zero to the coins the controller holds at that moment, so they have
 * to be stored before the dialog opens.
 */
#include "minigames/framework/AnimatedCounter.h"

#include <string>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "minigames/framework/MiniGamesController.h"

namespace minigames {
namespace {

const ComponentRegistration<AnimatedCounter> registration;

/// Lets the dialog pop in first.
constexpr float delaySeconds = 0.7f;
constexpr float countingSeconds = 0.7f;

}  // namespace

void AnimatedCounter::Describe(Schema<AnimatedCounter>& schema) {
    schema.Required("counterText", &AnimatedCounter::counterText);
}

void AnimatedCounter::OnEnable() {
    AnimateCounter(0, MiniGamesController::coinsRewardAmount, countingSeconds);
}

void AnimatedCounter::AnimateCounter(int from, int countTo, float animTime) {
    Start(AnimateCounterFromZeroCor(from, countTo, animTime));
}

Sequence AnimatedCounter::AnimateCounterFromZeroCor(int from, int countTo, float animTime) {
    counterText->SetText(std::to_string(from));
    co_await Seconds(delaySeconds);
    for (float seconds = Time::Delta(); seconds < animTime; seconds += Time::Delta()) {
        const float shown = Lerp(static_cast<float>(from), static_cast<float>(countTo), seconds / animTime);
        // The cast drops the fraction: halfway from 0 to 25 the text reads 12.
        counterText->SetText(std::to_string(static_cast<int>(shown)));
        co_await NextFrame();
    }
    // The loop ends short of the full time, so the exact amount is written here.
    counterText->SetText(std::to_string(countTo));
}

}  // namespace minigames
