#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Object.h"
#include "framework/core/Namespaces.h"

#include <string>

namespace house {

/// What other features tell the pet's body, and the parts of it that they reach for.
struct CharacterChannels {
    static inline Channel<> activateDirtInTeethEvent;
    static inline Channel<Handle<Object>> activateDirtyTeethHolderEvent;
    static inline Channel<Handle<Object>> removeFoodInTeethEvent;
    static inline Channel<bool> setCharacterDirtyVFXEvent;
    static inline Channel<bool> setCharacterShadowEvent;
    /// Shows or hides the pet.
    static inline Channel<bool> characterStateEvent;
    /// Whether the pointer went down or up, and the name of the object that it went down on.
    static inline Channel<bool, const std::string&> characterPettingEvent;
    static inline Channel<bool, const std::string&> characterTappingEvent;

    static inline Handle<Object> characterMouthStatic;
    static inline Handle<Object> foamHolderStatic;
    static inline Handle<Object> _character;

    /// Whether the pet is shown.
    static bool CurrentCharacterState() { return _character && _character->IsActive(); }
};

}  // namespace house
