/*
 * Draws waves from two counts, which a correct hit then changes for the next draw. Drawing leaves
 * the counts alone, so without a hit the next wave has the same make-up in newly drawn holes.
 */
#include "minigames/whack/WhacWaves.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace minigames {
namespace {

constexpr int fullWave = 5;
/// Only a wave of at least this size may gain or lose its wrong character.
constexpr int busyWave = 3;

}  // namespace

std::vector<WhacWaves::Appearance> WhacWaves::Draw(int holeCount) const {
    // Without this cap the loop would never find enough free holes. Five correct and one wrong in
    // four holes give four correct.
    const int count = std::min(numberOfPositionsToShow + numberOfWrongToShow, holeCount);
    std::vector<Appearance> wave;
    while (std::ssize(wave) < count) {
        const int hole = Random::Range(0, holeCount);
        if (std::ranges::find(wave, hole, &Appearance::hole) != wave.end()) continue;
        wave.push_back({hole, std::ssize(wave) < numberOfPositionsToShow, Random::Range(1.0f, 2.0f)});
    }
    return wave;
}

void WhacWaves::AfterCorrectHit() {
    if (numberOfPositionsToShow < fullWave) {
        numberOfPositionsToShow += Random::Range(0, 2);
    } else {
        numberOfPositionsToShow = Random::Range(1, busyWave + 1);
    }
    // A smaller wave keeps the last wrong count.
    if (numberOfPositionsToShow >= busyWave) numberOfWrongToShow = Random::Range(0, 2);
}

}  // namespace minigames
