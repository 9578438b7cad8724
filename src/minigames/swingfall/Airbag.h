#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class AreaEffector2D;
}

namespace minigames {

/// The air cushion, which blows at the candy for a moment when it is tapped.
class Airbag : public Component, public ContactListener2D {
public:
    static void Describe(Schema<Airbag>& schema);

    /// Does nothing while it is still blowing.
    void ActivateAreaEffector();

private:
    void OnWake() override;
    void OnTriggerEnter2D(Collider2D& other) override { OnTriggerStay2D(other); }
    void OnTriggerStay2D(Collider2D& other) override;

    void PlayAirCushionSound();
    Sequence Blow();

    float effectDuration = 0.5f;
    /// On a candy in a bubble, and on a bare one.
    float forceMagnitude = 100;
    float forceMagnitudeCandyOnly = 5;
    /// The candy keeps this drag after it has left; 0 leaves its own alone.
    float candyLinearDrag = 5;

    Handle<AreaEffector2D> areaEffector2D;
    size_t soundCounter = 0;
};

}  // namespace minigames
