#pragma once

#include <string>
#include <vector>

#include "customization/decor/DecorOffer.h"
#include "customization/decor/RoomDecorChannels.h"

namespace customization {

enum class BuyingType { Coins, Diamonds, Video, InApp };

/// The two catalogues of room decoration: single parts, and whole themes.
struct RoomDecorRecords {
    struct EditableAsset : DecorOffer {
        static void Describe(Schema<EditableAsset>& schema);

        BuyingType GetBuyingType() const;
        void SetBuyingType(BuyingType buyingType);

        std::string decorModelName;
    };

    /// A part of a room, and its variants.
    struct DecorModel {
        static void Describe(Schema<DecorModel>& schema);

        std::string editableAsssetName;
        EditableAssetReferenceID editableAssetReferenceID = EditableAssetReferenceID::Null;
        std::vector<EditableAsset> editbaleTypeList;
    };

    struct Room {
        static void Describe(Schema<Room>& schema);

        /// Empty for a part that the room has not got.
        DecorChoice GetEditableAssetList(EditableAssetReferenceID part);
        SavedDecor Saved();

        /// Ends the room's saved keys.
        std::string roomName;
        RoomReferenceID roomReferenceID = RoomReferenceID::Livingroom;
        std::vector<DecorModel> decorModelList;
    };

    struct DecorCollection : DecorOffer {
        static void Describe(Schema<DecorCollection>& schema);

        std::string collectionName;
        DecorCollectionType decorCollectionType = DecorCollectionType::Basic;
        bool partOfSpecialOffer = false;
    };

    struct CollectionRoom {
        static void Describe(Schema<CollectionRoom>& schema);

        DecorChoice Themes();
        SavedDecor Saved();

        std::string roomName;
        RoomReferenceID roomReferenceID = RoomReferenceID::Livingroom;
        /// The parts that a theme sets, in the order in which they are put in place.
        std::vector<EditableAssetReferenceID> editableAssetReferenceID;
        std::vector<DecorCollection> collectionRoomList;
    };
};

}  // namespace customization
