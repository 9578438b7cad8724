#include "engine/app/FramePacer.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {
namespace {

// A frame may run this much of a frame early. Otherwise the jitter of a 60 Hz display would make some
// pictures get no frame and the next ones two.
constexpr double earliness = 0.25;

}  // namespace

int FramePacer::Advance(double seconds) {
    framesOwed = std::min<double>(framesOwed + seconds * Time::framesPerSecond, mostFramesAtOnce);
    const int frames = static_cast<int>(framesOwed + earliness);
    framesOwed -= frames;
    return frames;
}

double FramePacer::SecondsToNextFrame() const {
    return (1 - earliness - framesOwed) / Time::framesPerSecond;
}

}  // namespace engine
