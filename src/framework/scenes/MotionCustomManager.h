#pragma once

#include "engine/animation/Ease.h"
#include "framework/core/Singleton.h"

namespace framework {

/// Ready-made movements for any object.
class MotionCustomManager : public Singleton<MotionCustomManager> {
public:
    /// One jump to `endValue`, `jumpPower` high.
    void MotionJump(Handle<Object> controlledObject, Vec3 endValue, float jumpPower, float duration,
                    Ease ease);
};

}  // namespace framework
