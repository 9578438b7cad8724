/*
 * Ties a particle effect and an animator's bool to one on/off state, so that the two change
 * together. The state comes from a bedroom channel while the component is enabled, and from the
 * sleeping flag at the moment of enabling.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/Constants.h"
#include "house/bedroom/BedroomChannels.h"

namespace house {

/// Keeps the gramophone playing, with its notes, while the pet is awake.
class MusicNotesListener : public Component {
public:
    static void Describe(Schema<MusicNotesListener>& schema) {
        schema.Required("notesVFX", &MusicNotesListener::notesVFX);
        schema.Required("gramophoneAnim", &MusicNotesListener::gramophoneAnim);
    }

private:
    void OnEnable() override {
        BedroomChannels::setNotesVFXEvent.Add(this, &MusicNotesListener::SetNotesVFX);
        // Sets the state at once, as the pet may have fallen asleep or woken up while this
        // component was disabled and not subscribed.
        SetNotesVFX(!Constants::isSleeping);
    }

    void OnDisable() override { BedroomChannels::setNotesVFXEvent.Remove(this); }

    void SetNotesVFX(bool state) {
        state ? notesVFX->Play() : notesVFX->Stop();
        gramophoneAnim->SetBool("GramophoneState", state);
    }

    Handle<ParticleSystem> notesVFX;
    Handle<Animator> gramophoneAnim;
};

namespace {

const ComponentRegistration<MusicNotesListener> registration;

}  // namespace
}  // namespace house
