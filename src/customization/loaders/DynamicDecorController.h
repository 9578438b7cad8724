#pragma once

#include "customization/loaders/DecorModelContainer.h"
#include "customization/loaders/DynamicDecorChannels.h"
#include "customization/loaders/DynamicDecorHelper.h"
#include "engine/assets/Data.h"

namespace customization {

/// The decor loader. It makes each variant that is asked for once, under its room, and from then on only
/// switches it on and off. It must be enabled before any room.
class DynamicDecorController : public DynamicDecorHelper, public DynamicDecorChannels {
public:
    static void Describe(Schema<DynamicDecorController>& schema);

    /// Does nothing unless the variant's room is shown.
    void ActivateModel(EditableAssetClass variant);

private:
    void OnEnable() override;
    void OnDisable() override;

    void PreloadDecorModels();
    Handle<Object> FindDecorParent(RoomReferenceID room) const;

    Data<DecorModelContainer> decorModelContainer;
    Handle<Object> roomModelsHolder;
    DecorCache available3DModels;
};

}  // namespace customization
