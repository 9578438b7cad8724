#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "house/kitchen/KitchenChannels.h"

namespace customization {

/// A kitchen part that would stand in the way of the blender view, and is taken out of it.
class RoomDecorItem : public Component {
private:
    void OnEnable() override {
        house::KitchenChannels::setDecorComponentState.Add(this, &RoomDecorItem::DisableComponentOnDecorItem);
    }

    // The kitchen may be left from the blender view, and must be whole when it is next shown.
    void OnDisable() override {
        house::KitchenChannels::setDecorComponentState.Remove(this);
        DisableComponentOnDecorItem(true);
    }

    void DisableComponentOnDecorItem(bool state) {
        if (const Handle<MeshRenderer> renderer = Owner().Get<MeshRenderer>()) renderer->SetEnabled(state);
        if (const Handle<BoxCollider> collider = Owner().Get<BoxCollider>()) collider->SetEnabled(state);
    }
};

namespace {

const ComponentRegistration<RoomDecorItem> registration;

}  // namespace
}  // namespace customization
