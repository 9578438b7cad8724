/*
 * Looks up decor variants in a table of rooms, their parts and the variants of each part.
 * ReturnAssetPath goes down that table to a single address, while PreloadedIn gathers the
 * addresses of whole rooms for a scene. Neither changes the table.
 */
#include "customization/loaders/DecorModelContainer.h"

#include <algorithm>

#include "engine/assets/Schema.h"

namespace customization {

void DecorModelContainer::EditableType::Describe(Schema<EditableType>& schema) {
    schema.Field("decorModelName", &EditableType::decorModelName);
    schema.Required("editableAssetID", &EditableType::editableAssetID);
    schema.Required("addressablePath", &EditableType::addressablePath);
}

void DecorModelContainer::DecorModel::Describe(Schema<DecorModel>& schema) {
    schema.Field("editableAsssetName", &DecorModel::editableAsssetName);
    schema.Required("editableAssetReferenceID", &DecorModel::editableAssetReferenceID);
    schema.Required("editbaleTypeList", &DecorModel::editbaleTypeList);
}

void DecorModelContainer::Room::Describe(Schema<Room>& schema) {
    schema.Field("roomName", &Room::roomName);
    schema.Required("roomReferenceID", &Room::roomReferenceID);
    schema.Required("decorModelList", &Room::decorModelList);
    schema.Field("preloadInScene", &Room::preloadInScene);
}

void DecorModelContainer::Describe(Schema<DecorModelContainer>& schema) {
    schema.Required("rooms", &DecorModelContainer::rooms);
}

std::string DecorModelContainer::ReturnAssetPath(EditableAssetClass variant) const {
    for (const Room& room : rooms) {
        if (room.roomReferenceID != variant.roomReference) continue;
        const auto part = std::ranges::find(room.decorModelList, variant.assetReference,
                                            &DecorModel::editableAssetReferenceID);
        // A room entry that lacks the part does not end the search, so a room may be spread over
        // several entries. The first one that has the part decides.
        if (part == room.decorModelList.end()) continue;

        // With three variants, indices 0 to 2 are listed, while -1 and 3 give an empty path. The
        // index is a position, so reordering the list changes which variant a stored index means.
        const bool listed =
            variant.assetIndex >= 0 && variant.assetIndex < std::ssize(part->editbaleTypeList);
        return listed ? part->editbaleTypeList[variant.assetIndex].addressablePath : std::string();
    }
    return {};
}

std::vector<std::string> DecorModelContainer::PreloadedIn(SceneReferenceId scene) const {
    std::vector<std::string> addresses;
    for (const Room& room : rooms) {
        // Counting rather than looping over the scenes adds a room once even if it names the scene
        // twice.
        if (std::ranges::count(room.preloadInScene, scene) == 0) continue;
        for (const DecorModel& part : room.decorModelList) {
            for (const EditableType& variant : part.editbaleTypeList) {
                // The ID matters only for preloading; ReturnAssetPath still finds a variant whose
                // ID is 0.
                if (variant.editableAssetID != 0) addresses.push_back(variant.addressablePath);
            }
        }
    }
    return addresses;
}

}  // namespace customization
