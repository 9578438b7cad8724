#pragma once

#include "engine/scene/Component.h"
#include "timetravel/timemachine/CandyAndTimeMachineChannels.h"

namespace engine {
class Animator;
class BoxCollider;
class Camera;
}  // namespace engine

namespace services {
class RewardedPresentController;
}

namespace timetravel {

/// The living room's time machine. A full charge lowers a candy on a rope, and cutting it in time pulls the
/// pet into the machine. It also lets the pet out again: after a trip, and at the start of the tutorial.
class CandyAndTimeMachine : public Component, public CandyAndTimeMachineChannels {
public:
    static void Describe(Schema<CandyAndTimeMachine>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void StartSequence();
    Sequence ActivateCandy();
    void SetWindowRuns(bool runs);
    void ResumeWindow();
    void OfferCandy();

    bool PointerIsOnCandy() const;
    void CutTheCandy();
    Sequence SwallowPet();
    void TimesUp();
    Sequence DropCandy();

    bool PetIsInside() const;
    Sequence ActivateTimeMachineInTutorial();
    void HandOverToPlayer();

    void DisableAllVFX();

    Handle<Animator> candyAnimatorController;
    Handle<Animator> timeMachineAnimatorController;
    Handle<BoxCollider> detectionCollider;
    Handle<Camera> camera;
    Handle<services::RewardedPresentController> rewardedPresentController;

    Handle<Object> electricVFX;
    Handle<Object> portalOutVFX;
    Handle<Object> portalTrailsOutVFX;
    Handle<Object> portalInVFX;
    Handle<Object> portalTrailsInVFX;
    Handle<Object> pibboEnergyVFX;
    Handle<Object> candyDesintegrationVFX;
    Handle<Object> ropeCutVFX;
    Handle<Object> candyTrailsInVFX;
    Handle<Object> tm_idleVFX;

    /// The pet has come out once.
    bool firstTime = false;
    /// Never cleared, for the scene changes after a cut.
    bool isCut = false;
};

}  // namespace timetravel
