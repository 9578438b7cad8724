#pragma once

#include "framework/core/Identifiers.h"
#include "framework/scenes/CameraGlide.h"
#include "house/bathroom/BathroomChannels.h"

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
}  // namespace engine

namespace house {

class BathtubWashing;
class SoapShop;

/// The bathroom: takes its taps, and leads the pet to the toilet, into the bathtub or to the sink, and back.
/// In the tutorial it asks for the toilet first and then for the bath.
class BathroomController : public Component, public BathroomChannels {
public:
    static void Describe(Schema<BathroomController>& schema);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ClickedOn3DObject(Object& tapped);
    void OpenSink();

    void VisitToilet(Object& door);
    Sequence WaitForToiletAnimation();
    void PlayUsingToiletAnimation();
    void LeaveToilet();

    void EnterBathtub();
    void SetShowerObjectsState(bool shown) const;
    void LeaveBathtub();

    void ShowPlace(FeatureReferenceId place, const Camera& view);
    void ReturnToBathroomMain();
    void ContinueTutorial() const;
    void SetRewardedPresentState(bool shown) const;

    Handle<Camera> mainCameraRef;
    /// Switched-off cameras, whose pose and angle of view the room's camera takes.
    Handle<Camera> toiletCameraRef;
    Handle<Camera> bathtubCameraRef;
    Handle<BathtubWashing> washing;
    Handle<SoapShop> soapShop;
    Handle<Object> hangingPlantObj;
    Handle<ParticleSystem> plantVFX;
    Handle<Object> sunHaloObj;

    Viewpoint mainView;
    float mainFieldOfView = 0;
    Handle<Animator> bathroomDoorAnimator;
    // The tutorial's progress.
    bool toiletFinished = false;
    bool showerFinished = false;
};

}  // namespace house
