#pragma once

#include <vector>

#include "customization/decor/RoomDecorChannels.h"
#include "customization/decor/RoomDecorRecords.h"
#include "engine/assets/Data.h"

namespace customization {

/// Decorates the four rooms, by whole themes or part by part as `bundle_enabled` says. It keeps what is owned
/// and in place, runs the decor screen's carousel, and takes the money. It must wake before any room.
class RoomDecorController : public Component, public RoomDecorChannels, public RoomDecorRecords {
public:
    static void Describe(Schema<RoomDecorController>& schema);

private:
    void OnWake() override;
    void OnFirstFrame() override { Start(ReadRemoteConfig()); }

    Sequence ReadRemoteConfig();
    void StopEditing();

    void ActivateCollectionForRoom(RoomReferenceID room);
    void SetActiveEditableCollection(RoomReferenceID room);
    Sequence OpenCollection(RoomReferenceID room);
    void ChangeEditableCollection(RoomReferenceID room, EditableAssetMoveType move);
    void SetCollectionButtonState(RoomReferenceID room);
    void UnlockAndActivateEditableCollection();

    void ActivateDecorationForRoom(RoomReferenceID room);
    void SetActiveEditableAssetType(RoomReferenceID room, EditableAssetReferenceID part,
                                    Handle<Object> button);
    Sequence OpenPart(RoomReferenceID room, EditableAssetReferenceID part, Handle<Object> button);
    void ChangeEditableAsset(RoomReferenceID room, EditableAssetMoveType move);
    void SetButtonState(RoomReferenceID room);
    void UnlockAndActivateEditableAsset();

    Room& GetRoom(RoomReferenceID room);
    CollectionRoom& GetCollectionRoom(RoomReferenceID room);
    /// The variants of the chosen part; none when there is no such part in the room.
    DecorChoice ChosenPart(RoomReferenceID room);

    Data<std::vector<Room>> roomsList;
    Data<std::vector<CollectionRoom>> decorCollectionList;

    /// From when the open screen shows its first offer until the saved decor is put back. Outside that span
    /// the fields below are left over from another room, and the arrows and the action button do nothing.
    bool editing = false;

    int currentCollectionID = -1;
    /// The theme as the action button last showed it, so that the price shown is the price taken.
    DecorOffer currentCollection;

    EditableAssetReferenceID currentEditableAssetReferenceID = EditableAssetReferenceID::Null;
    int currentEditableAssetID = -1;
    DecorOffer currentEditableAsset;
};

}  // namespace customization
