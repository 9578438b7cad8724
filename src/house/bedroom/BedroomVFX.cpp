/*
 * Switches the bedroom's light effects and plays the smoke that goes with a change of furniture.
 * Each theme brings its own set of both, and the functions walk through all themes, comparing ids.
 * No state is kept here, so the caller names the place and theme every time.
 */
#include "house/bedroom/BedroomVFX.h"

#include "engine/particles/ParticleSystem.h"

namespace house {
namespace {

// An asset without smoke of its own yields an empty list, so the caller's loop plays nothing.
BedroomDecorVFX::Puffs PuffsOf(const BedroomDecorVFX& theme, EditableAssetReferenceID asset) {
    switch (asset) {
        case EditableAssetReferenceID::Bed: return theme.bedChangeVFX;
        case EditableAssetReferenceID::Wardrobe: return theme.wardrobeChangeVFX;
        case EditableAssetReferenceID::MusicSection: return theme.musicShelfChangeVFX;
        default: return {};
    }
}

}  // namespace

void BedroomDecorVFX::Describe(Schema<BedroomDecorVFX>& schema) {
    schema.Required("roomDecorId", &BedroomDecorVFX::roomDecorId);
    schema.Required("mainLightVFX", &BedroomDecorVFX::mainLightVFX);
    schema.Required("wardrobeLightVFX", &BedroomDecorVFX::wardrobeLightVFX);
    schema.Required("danceLightVFX", &BedroomDecorVFX::danceLightVFX);
    schema.Required("bedLightVFX", &BedroomDecorVFX::bedLightVFX);
    // The smoke lists are plain fields rather than required ones; an empty list is simply skipped.
    schema.Field("wardrobeChangeVFX", &BedroomDecorVFX::wardrobeChangeVFX);
    schema.Field("bedChangeVFX", &BedroomDecorVFX::bedChangeVFX);
    schema.Field("musicShelfChangeVFX", &BedroomDecorVFX::musicShelfChangeVFX);
}

void BedroomVFX::Describe(Schema<BedroomVFX>& schema) {
    schema.Required("sleepVFX", &BedroomVFX::sleepVFX);
    schema.Field("bedroomDecorVFXes", &BedroomVFX::bedroomDecorVFXes);
}

// Sets every effect of every theme, on or off, so nothing from the previous place or theme
// lingers. An id that no theme has turns them all off.
void BedroomVFX::SetLightVFX(FeatureReferenceId place, int roomDecorId) const {
    for (const BedroomDecorVFX& theme : *bedroomDecorVFXes) {
        const bool isShown = theme.roomDecorId == roomDecorId;
        theme.mainLightVFX->SetActive(isShown && place == FeatureReferenceId::NoFeature);
        theme.wardrobeLightVFX->SetActive(isShown && place == FeatureReferenceId::Wardrobe);
        theme.danceLightVFX->SetActive(isShown && place == FeatureReferenceId::Dance);
        theme.bedLightVFX->SetActive(isShown && place == FeatureReferenceId::Bed);
    }
}

void BedroomVFX::SetRoomDecorSmokeVFX(int index, EditableAssetReferenceID asset) const {
    for (const BedroomDecorVFX& theme : *bedroomDecorVFXes) {
        // `index` is compared with the theme's id; it is not a position in the list.
        if (theme.roomDecorId != index) continue;
        for (const Handle<ParticleSystem>& puff : PuffsOf(theme, asset)) puff->Play();
    }
}

void BedroomVFX::StopSmokeVFX() const {
    for (const BedroomDecorVFX& theme : *bedroomDecorVFXes) {
        for (const auto* puffs :
             {&theme.wardrobeChangeVFX, &theme.bedChangeVFX, &theme.musicShelfChangeVFX}) {
            for (const Handle<ParticleSystem>& puff : *puffs) puff->Stop();
        }
    }
}

}  // namespace house
