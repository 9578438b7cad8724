#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace house {

/// What other features tell the bedroom.
struct BedroomChannels {
    static inline Channel<CategoryType> activateClothesButtonEvent;
    static inline Channel<> activateZZZEvent;
    static inline Channel<> clickableItemIndecatorEvent;
    static inline Channel<> deactivateZZZEvent;
    static inline Channel<> closeWardrobeEvent;
    /// True returns to the room's main view at once; false glides there.
    static inline Channel<bool> resetBedroomEvent;
    static inline Channel<bool> setBedroomLightObjEvent;
    static inline Channel<bool> setBedroomLightsTexturesEvent;
    static inline Channel<bool> setNotesVFXEvent;
    static inline Channel<int, EditableAssetReferenceID> setRoomDecorSmokeVFXEvent;
    static inline Channel<CategoryType> setSelectedCategoryEffectEvent;
    static inline Channel<> setSleepingStateEvent;
    static inline Channel<bool> setWardrobeClickableNotifEvent;
    static inline Channel<> wakeUpEvent;

    /// The category being browsed in the wardrobe or at the mirror.
    static inline CategoryType staticCategoryType = CategoryType::Head;
};

}  // namespace house
