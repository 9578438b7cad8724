#pragma once

#include "engine/scene/Component.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/scenes/CameraGlide.h"
#include "house/livingroom/LivingroomChannels.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace house {

/// The living room. Its door, time machine and pop-it toy each lead to another scene, and it plays the end of
/// the candy sequence, in which the pet is pulled into the machine.
class LivingroomController : public Component, public LivingroomChannels {
public:
    static void Describe(Schema<LivingroomController>& schema);

    /// The candy's clips call these: the pet begs for it until it is cut or gone.
    void WaitForCandy();
    void StopWaitingForCandy();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void RaycastFunction_OnRaycastHit(RaycastData data);
    void ClickedOn3DObject(const Object& object);
    void ClickedOnDoor(const Object& door);

    void OpenTrophyRoom(bool state);
    Sequence GlideIntoTrophyRoom();
    Sequence GlideBack();
    Sequence GlideAndFade(Viewpoint to, float endAlpha);

    void StartLoadingWorldSelection();
    Sequence LoadWorldSelection();

    Handle<Object> mainCameraRef;
    Handle<Object> trophyRoomCameraRef;
    Handle<Image> transitionImage;

    Handle<Animator> doorAnimator;
    Viewpoint cameraStart;
    SequenceHandle glide;
    bool trophyRoomActive = false;
    /// The pull runs once, for the scene changes at its end.
    bool openWorldSelection = false;
};

}  // namespace house
