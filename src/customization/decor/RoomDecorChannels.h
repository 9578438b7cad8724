#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Object.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace customization {

/// The kind of a theme. Its number in a room is another matter: there the sea comes before the royal one.
enum class DecorCollectionType { Basic, Forest, Royal, UnderTheSea };

/// What the rooms and the decor screen tell room decoration.
struct RoomDecorChannels {
    static inline Channel<RoomReferenceID> activateRoomCollectionEvent;
    static inline Channel<RoomReferenceID> activateRoomDecorationEvent;
    static inline Channel<RoomReferenceID> setActiveCollectionEvent;
    static inline Channel<RoomReferenceID, EditableAssetMoveType> changeCollectionPreviewEvent;
    static inline Channel<RoomReferenceID, EditableAssetMoveType> changeEditableAssetPreviewEvent;
    /// The object is the button that was pressed.
    static inline Channel<RoomReferenceID, EditableAssetReferenceID, Handle<Object>>
        setActiveEditableTypeEvent;
    static inline Channel<> unlockCollectionEvent;
    static inline Channel<> unlockEditableAssetEvent;

    /// True while rooms are decorated by whole themes, false while part by part.
    static inline bool bundle_enabled = true;

    /// Puts what the player has chosen in place, in whichever mode holds.
    static void ApplySavedDecor(RoomReferenceID room) {
        (bundle_enabled ? activateRoomCollectionEvent : activateRoomDecorationEvent).Raise(room);
    }
};

}  // namespace customization
