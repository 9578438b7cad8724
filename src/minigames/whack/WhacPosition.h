#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// One hole. Its animator raises and lowers the characters, and its box collider takes the tap.
class WhacPosition : public Component, public ColliderPointerListener {
public:
    static void Describe(Schema<WhacPosition>& schema);

    void Show(bool correct, float newSpeed) const;
    /// Sends down whoever is up.
    void KnockDown() const;
    /// Takes no taps for the length of a wave.
    void Rest();

private:
    void OnColliderPressed() override;

    int positionIndex = 0;
};

}  // namespace minigames
