#pragma once

#include <string>
#include <vector>

#include "engine/assets/Call.h"
#include "engine/scene/Component.h"

namespace engine {

class TrailRenderer;

/// Turns swipes into cuts: each finger cuts the ropes that it has crossed since the last frame, as the main
/// camera sees them. It also leads a trail along behind the pointer.
class RopeCutter : public Component {
public:
    /// Carries the name of a rope that a swipe has crossed. It comes before the cut, and also for a rope that
    /// is uncuttable.
    static inline Channel<const std::string&> cuttingEvent;

    static void Describe(Schema<RopeCutter>& schema);

private:
    /// Late, so that whatever makes ropes uncuttable in this frame has done so.
    void OnLateUpdate() override;

    void CutAlong(Vec2 from, Vec2 to);

    Handle<TrailRenderer> trail;
    /// Successive cuts take turns through these.
    std::vector<Call> onCut;
    size_t cutCount = 0;
};

}  // namespace engine
