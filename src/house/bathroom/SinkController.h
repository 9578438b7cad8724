#pragma once

#include <vector>

#include "house/bathroom/HeldItem.h"
#include "house/bathroom/SinkChannels.h"

namespace engine {
class Camera;
}

namespace house {

class ToothbrushRental;
struct Toothbrush;

/// The close-up of the washbasin and its mirror. A tap on one of the four things on the counter zooms in on
/// the pet's face, to try on mustaches, antenna rings or teeth, or to brush the food out of its teeth.
class SinkController : public Component, public SinkChannels {
public:
    /// The mirror that goes with one variant of the bathroom's walls.
    struct MirrorDecor {
        static void Describe(Schema<MirrorDecor>& schema);

        Handle<Object> mirrorDecor;
        int mirrorDecorId = 0;
    };

    static void Describe(Schema<SinkController>& schema);

private:
    /// The camera keeps its place above the floor, and changes only these.
    struct Framing {
        float height;
        float fieldOfView;
    };
    struct Zone;

    static constexpr Framing overview{.height = 0.115f, .fieldOfView = 56};
    static constexpr Framing closeUp{.height = 0.13f, .fieldOfView = 36};

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetSelectebleItemsState(bool shown) const;
    void SetMirrorDecorOnEnable(int decorIndex) const;

    void ClickedOn3DObject(const Object& tapped);
    void CameraZoomZone(const Zone& zone);
    void ReturnToSinkMain();
    void CloseSink();
    void MoveCameraTo(Framing framing);
    Sequence MoveCameraToPosition(Framing framing);
    Viewpoint ViewpointOf(Framing framing) const;

    void CheckSelectedItem(const Handle<Object>& item);
    void DraggingItem();
    void SetToothpaste(bool foaming);
    void CheckReleasedItem();
    void PutToothbrushBack();

    Handle<Camera> mainCameraRef;
    Handle<ToothbrushRental> rental;
    /// The layers of the food in the teeth, and of the place where toothpaste foams.
    LayerMask layerMask;
    LayerMask spawnLayerMask;
    std::vector<Handle<Object>> selectableItems;
    std::vector<MirrorDecor> mirrorDecors;

    const Zone* openZone = nullptr;
    SequenceHandle cameraMove;
    HeldItem held;
    SequenceHandle brushMove;
    /// Null once it has been let go.
    const Toothbrush* selectedToothbrush = nullptr;
    bool startedPlatingTeeth = false;
};

}  // namespace house
