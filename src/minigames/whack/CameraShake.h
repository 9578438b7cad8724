#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Rattles its object, less in each frame, and puts it back where it was.
class CameraShake : public Component {
public:
    static void Describe(Schema<CameraShake>& schema);

    /// During a shake, this renews it about the same origin.
    void Shake();

private:
    Sequence ShakeIt();

    float shakeStrength = 0.1f;
    /// Per frame.
    float shakeDecay = 0.005f;
    float intensity = 0;
    SequenceHandle shaking;
};

}  // namespace minigames
