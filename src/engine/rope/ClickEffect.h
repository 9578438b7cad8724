#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem;

/// Plays an effect wherever a finger comes down on the xy plane.
class ClickEffect : public Component {
public:
    static void Describe(Schema<ClickEffect>& schema);

private:
    void OnUpdate() override;

    Handle<ParticleSystem> effect;
};

}  // namespace engine
