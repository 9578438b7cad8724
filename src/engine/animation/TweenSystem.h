#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/World.h"

namespace engine {

/// The state of one tween.
struct TweenRun {
    enum class Property { Position, Rotation, Scale, Alpha };
    /// Sets the property for an eased fraction of the way, which may overshoot 0..1.
    using Apply = std::function<void(float)>;

    Handle<Object> object;
    /// The object or one of its components.
    Handle<Tracked> target;
    Property property = Property::Position;
    /// Reads the start value.
    std::function<Apply()> begin;
    Apply apply;

    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int legs = 1;

    double elapsed = 0;
    bool overruled = false;
    bool ended = false;
};

/// Steps all tweens, in the order in which they were made.
class TweenSystem : public System {
public:
    static constexpr Phase phase = Phase::Animation;

    std::shared_ptr<TweenRun> Add();
    void KillAll(const Handle<Object>& object);
    void Step() override;

private:
    void Advance(TweenRun& run);
    void Begin(TweenRun& run);

    std::vector<std::shared_ptr<TweenRun>> runs;
};

}  // namespace engine
