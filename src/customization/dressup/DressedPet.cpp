/*
 * Dresses the body from a list of garments: what was worn is hidden first, then each garment adds
 * its model, its texture and its say about the tail. Models stay in itemObjects once made, so
 * wearing one again only switches it on. The outcome for the tail is kept in tailDisabled, from
 * which OnEnable can set the animator's layer again.
 */
#include "customization/dressup/DressedPet.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/model/MeshData.h"
#include "engine/render/MeshRenderer.h"

namespace customization {
namespace {

const ComponentRegistration<DressedPet> registration;

constexpr int tailHidingLayer = 1;

}  // namespace

void DressedPet::Describe(Schema<DressedPet>& schema) {
    schema.Required("characterBodyMaterial", &DressedPet::characterBodyMaterial);
    schema.Required("characterAnimator", &DressedPet::characterAnimator);
    schema.Required("teethHolder", &DressedPet::teethHolder);
}

void DressedPet::Wear(const std::vector<const Garment*>& garments) {
    for (const auto& [address, object] : itemObjects) object->SetActive(false);
    ClearBodyTexture();

    tailDisabled = false;
    for (const Garment* garment : garments) {
        if (garment->dressUpItemRef) ObjectFor(garment->dressUpItemRef).SetActive(true);
        if (garment->skingTexturePath) characterBodyMaterial->texture = garment->skingTexturePath;
        // One garment is enough to hide the tail, and a later one in the list cannot bring it
        // back.
        tailDisabled = tailDisabled || garment->disableTail;
    }
    SetTailLayerWeight();
}

void DressedPet::SetTailLayerWeight() {
    characterAnimator->SetLayerWeight(tailHidingLayer, tailDisabled ? 1 : 0);
}

void DressedPet::ClearBodyTexture() {
    characterBodyMaterial->texture = {};
}

Object& DressedPet::ObjectFor(const Asset<MeshData>& model) {
    const std::string& address = model.Address();
    // A new address gets an empty handle here, and the reference lets the block below fill it
    // inside the map.
    Handle<Object>& object = itemObjects[address];
    if (!object) {
        // "a/b/hat" gives the name "hat"; without a slash, npos + 1 wraps to 0 and the whole
        // address is the name.
        object = Object::Create(address.substr(address.rfind('/') + 1), Owner());
        object->Add<MeshRenderer>().SetModel(model);
    }
    return *object;
}

}  // namespace customization
