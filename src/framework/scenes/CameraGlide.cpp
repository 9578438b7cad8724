/*
 * Moves a group of objects together to their goals as a coroutine that resumes once a frame. The
 * starting viewpoints are recorded once and each frame is worked out from them, not from the frame
 * before, so rounding errors do not build up.
 */
#include "framework/scenes/CameraGlide.h"

#include "framework/core/Constants.h"

namespace framework {
namespace {

/// Counts, because a stopped glide may be cleared away after the one that replaces it has begun.
class MovingCamera {
public:
    MovingCamera() { Constants::cameraIsMoving = ++glides > 0; }
    // If a second glide starts before the first is cleared away, the count goes from 2 to 1 here
    // and the flag stays set.
    ~MovingCamera() { Constants::cameraIsMoving = --glides > 0; }
    MovingCamera(const MovingCamera&) = delete;
    MovingCamera& operator=(const MovingCamera&) = delete;

private:
    static inline int glides = 0;
};

Viewpoint Between(const Viewpoint& from, const Viewpoint& to, float share) {
    return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share),
            Lerp(from.scale, to.scale, share)};
}

}  // namespace

Viewpoint Viewpoint::Of(const Object& object) {
    return {object.Position(), object.Rotation(), object.LocalScale()};
}

void Viewpoint::ApplyTo(Object& object) const {
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetLocalScale(scale);
}

Sequence CameraGlide(std::vector<GlideMove> moves, float seconds, std::function<void(float)> alongside) {
    const MovingCamera moving;
    // Must come before the starts are recorded, because starts and moves are matched by index.
    std::erase_if(moves, [](const GlideMove& move) { return !move.object; });
    std::vector<Viewpoint> starts;
    starts.reserve(moves.size());
    for (const GlideMove& move : moves) starts.push_back(Viewpoint::Of(*move.object));

    for (float progress = 0; progress < 1;) {
        // Advancing before drawing lets the last pass run at 1 or beyond: with 0.5 seconds and
        // frames of 0.25, it draws at 0.5 and then at 1.
        progress += Time::Delta() / seconds;
        const float share = SmoothStep(0, 1, progress);
        for (size_t index = 0; index < moves.size(); ++index) {
            Between(starts[index], moves[index].to, share).ApplyTo(*moves[index].object);
        }
        if (alongside) alongside(share);
        co_await NextFrame();
    }
}

}  // namespace framework
