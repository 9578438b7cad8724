#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace customization {

/// Where the variants of each room's decor parts are found.
struct DecorModelContainer {
    struct EditableType {
        static void Describe(Schema<EditableType>& schema);

        std::string decorModelName;
        /// 0 marks a variant that is not preloaded.
        int editableAssetID = 0;
        std::string addressablePath;
    };

    struct DecorModel {
        static void Describe(Schema<DecorModel>& schema);

        std::string editableAsssetName;
        EditableAssetReferenceID editableAssetReferenceID = EditableAssetReferenceID::Null;
        std::vector<EditableType> editbaleTypeList;
    };

    struct Room {
        static void Describe(Schema<Room>& schema);

        std::string roomName;
        RoomReferenceID roomReferenceID = RoomReferenceID::Livingroom;
        std::vector<DecorModel> decorModelList;
        std::vector<SceneReferenceId> preloadInScene;
    };

    static void Describe(Schema<DecorModelContainer>& schema);

    /// By the position in its part's list. Empty for a variant that is not listed.
    std::string ReturnAssetPath(EditableAssetClass variant) const;
    std::vector<std::string> PreloadedIn(SceneReferenceId scene) const;

    std::vector<Room> rooms;
};

}  // namespace customization
