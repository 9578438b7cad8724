#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace house {

/// Switches the blob shadow on its object, for the places where the pet has no floor under it.
class CharacterShadowListener : public Component {
public:
    void SetShadowState(bool state);

private:
    void OnWake() override;
};

}  // namespace house
