#pragma once

#include <vector>

#include "engine/assets/Data.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace engine {
class ParticleSystem;
}

namespace house {

/// The effects of one of the bedroom's themes.
struct BedroomDecorVFX {
    using Puffs = std::vector<Handle<ParticleSystem>>;

    static void Describe(Schema<BedroomDecorVFX>& schema);

    int roomDecorId = 0;
    /// What glitters in the air in each of the room's views.
    Handle<Object> mainLightVFX;
    Handle<Object> wardrobeLightVFX;
    Handle<Object> danceLightVFX;
    Handle<Object> bedLightVFX;
    /// Played when that piece of furniture changes to this theme's.
    Puffs wardrobeChangeVFX;
    Puffs bedChangeVFX;
    Puffs musicShelfChangeVFX;
};

/// All of the bedroom's effects.
struct BedroomVFX {
    static void Describe(Schema<BedroomVFX>& schema);

    /// Shows the light effect of one place in one theme, and no other. `NoFeature` is the main view.
    void SetLightVFX(FeatureReferenceId place, int roomDecorId) const;
    void SetRoomDecorSmokeVFX(int index, EditableAssetReferenceID asset) const;
    void StopSmokeVFX() const;

    Handle<Object> sleepVFX;
    Data<std::vector<BedroomDecorVFX>> bedroomDecorVFXes;
};

}  // namespace house
