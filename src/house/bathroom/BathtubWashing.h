#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "house/bathroom/BathroomChannels.h"
#include "house/bathroom/HeldItem.h"

namespace engine {
class Camera;
class ParticleSystem;
class Template;
}  // namespace engine

namespace house {

class SoapShop;
struct Sponge;

/// Washing the pet in the tub: a soap dragged over it leaves foam, and the hand shower rinses that off. The
/// wash is rewarded when the shower is let go with no foam left.
class BathtubWashing : public Component {
public:
    static void Describe(Schema<BathtubWashing>& schema);

    void Begin();
    /// Puts back whatever is held, without a reward, and takes all foam away.
    void End();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void CheckSelectedItem(const Handle<Object>& item);
    void PickUpSoap(const Object& collider);
    void PickUpShower();

    void DragSoap();
    void DragShower();
    void SpawnNewFoam(float speed, Vec3 point);
    void StartLathering();

    void CheckReleasedItem();
    void StopSoaping();
    void StopShowering();
    void JudgeRinse();
    void RewardWash();
    Sequence ReturnReleasedItem();
    void ClearLocks();
    void PutEverythingBack();

    Handle<Camera> camera;
    Handle<SoapShop> soapShop;
    Handle<Object> showerHead;
    std::vector<Asset<Template>> foamTemplates;
    /// The layers on which the soap looks for the pet.
    LayerMask layerMask;
    Handle<ParticleSystem> bubbleEffects;
    Handle<ParticleSystem> showerParticles;
    /// Unseen drops that reach all of the foam, wherever the shower is held.
    Handle<ParticleSystem> hiddenShowerParticles;
    Handle<Object> sparklingStarsObj;

    HeldItem held;
    /// The soap that is held or on its way back.
    Sponge* selectedSponge = nullptr;
    /// Where the soap was dragged to last.
    Vec3 soapPosition{0};
    bool showerActive = false;
    /// This stroke of the soap has made foam.
    bool isPuttingSoap = false;
    /// Since the last wash, in this bath or an earlier one.
    bool foamWasPutOn = false;
    bool washedInTutorial = false;
    int foamCounter = 0;
};

}  // namespace house
