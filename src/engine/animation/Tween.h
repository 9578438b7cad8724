#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace engine {

struct TweenRun;

/// Refers to one movement from a present value to a new one. It runs by itself, on inactive objects too, and
/// ends with its target; a sequence can `co_await` it.
///
///     Tween::Scale(star, 1, 0.5f).WithEase(Ease::OutBounce);
///     co_await Tween::MoveLocal(star, shelf, 1).WithDelay(0.2f);
///
/// A tween takes its start value when it begins. From then on the earlier tweens of that property no longer
/// move it, though they still end on time.
class Tween {
public:
    Tween() = default;

    static Tween Move(Handle<Object> object, Vec3 to, float seconds);
    static Tween MoveLocal(Handle<Object> object, Vec3 to, float seconds);
    /// The short way round, to these Euler angles.
    static Tween RotateLocal(Handle<Object> object, Vec3 to, float seconds);
    static Tween Scale(Handle<Object> object, Vec3 to, float seconds);
    static Tween Scale(Handle<Object> object, float to, float seconds);
    /// One arc that tops out `height` above the straight way.
    static Tween Jump(Handle<Object> object, Vec3 to, float height, float seconds);
    /// Along a Catmull-Rom curve from the present position through `points`, evenly but for the ease.
    static Tween Path(Handle<Object> object, std::vector<Vec3> points, float seconds);
    static Tween PathLocal(Handle<Object> object, std::vector<Vec3> points, float seconds);

    /// For any component with an `alpha` or a `color` field.
    static Tween Fade(Handle<Component> component, float to, float seconds);

    /// Ends the tweens of an object and of its components where they are.
    static void KillAll(Handle<Object> object);

    /// Out-quad unless told otherwise.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// Plays there and back for ever, or for so many one-way legs.
    Tween BackAndForth(int legs = endless) const;

    bool IsRunning() const;
    /// Waits until it is over, for whatever reason.
    operator Wait() const;

    static constexpr int endless = -1;

private:
    explicit Tween(std::weak_ptr<TweenRun> started) : run(std::move(started)) {}

    std::weak_ptr<TweenRun> run;
};

}  // namespace engine
