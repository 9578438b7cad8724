#include "house/pet/CharacterShadowListener.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/render/BlobShadow.h"
#include "house/pet/CharacterChannels.h"

namespace house {
namespace {

const ComponentRegistration<CharacterShadowListener> registration;

}  // namespace

// It listens while the pet is hidden too, as it is behind the toilet's door.
void CharacterShadowListener::OnWake() {
    CharacterChannels::setCharacterShadowEvent.Add(this, &CharacterShadowListener::SetShadowState);
}

void CharacterShadowListener::SetShadowState(bool state) {
    Owner().Get<BlobShadow>()->SetEnabled(state);
}

}  // namespace house
