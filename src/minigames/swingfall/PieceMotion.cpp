/*
 * Moves level pieces by endless sequences that set position or angle once a frame and yield. None
 * ends by itself, so the owner has to stop them.
 */
#include "minigames/swingfall/PieceMotion.h"

namespace minigames {

Sequence Shuttle(Handle<Object> piece, Vec2 endPos, float speed) {
    constexpr float share = 0.1f;
    const Vec3 start = piece->Position();
    const Vec3 farEnd = start + Vec3(endPos.x, -endPos.y, 0);
    for (float seconds = 0;; seconds += Time::Delta()) {
        // The remainder lies between -0.1 and 0.1, and its absolute value rises and falls evenly.
        // At speed 0.5, 0.2 seconds give 0.1, the far end, and 0.3 seconds give 0.05, halfway
        // back.
        piece->SetPosition(Lerp(start, farEnd, std::abs(std::remainder(seconds * speed, 2 * share))));
        co_await NextFrame();
    }
}

Sequence Turn(Handle<Object> piece, float degreesPerFrame) {
    for (;;) {
        co_await NextFrame();
        // The step is not scaled by time, so paused frames must be skipped.
        if (Time::Delta() > 0) piece->SetEulerAngles({0, 0, piece->EulerAngles().z + degreesPerFrame});
    }
}

Sequence Circle(Handle<Object> piece, float radius, float startAngle, float radiansPerSecond) {
    const Vec3 pivot = piece->Position();
    for (float angle = startAngle;; angle += radiansPerSecond * Time::Delta()) {
        piece->SetPosition(pivot + Vec3(std::sin(angle), std::cos(angle), 0) * radius);
        co_await NextFrame();
    }
}

}  // namespace minigames
