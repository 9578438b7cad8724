#pragma once

namespace engine {

/// The shape of a movement over its time. `In` starts gently, `Out` ends gently, and `Step` jumps at the end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far a movement has come after `fraction` of its time: exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float fraction);

}  // namespace engine
