#pragma once

#include <map>
#include <string>

#include "customization/dressup/DressUpCatalogue.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
struct Material;
}  // namespace engine

namespace customization {

/// Puts garments on the pet's body. Each model becomes a child object of its own name when it is first worn.
class DressedPet : public Component {
public:
    static void Describe(Schema<DressedPet>& schema);

    /// Shows exactly these garments, and the antenna unless one of them hides it. The body takes the texture
    /// of the last that has one.
    void Wear(const std::vector<const Garment*>& garments);
    /// Gives the body, whose material other scenes share, its own colours back.
    void ClearBodyTexture();

    /// Its first child holds the bits of food, which fit all teeth.
    Handle<Object> teethHolder;

private:
    /// The animator forgets its layers' weights while the pet is hidden.
    void OnEnable() override { SetTailLayerWeight(); }
    void SetTailLayerWeight();
    Object& ObjectFor(const Asset<MeshData>& model);

    Asset<Material> characterBodyMaterial;
    Handle<Animator> characterAnimator;
    /// By the model's address.
    std::map<std::string, Handle<Object>> itemObjects;
    bool tailDisabled = false;
};

}  // namespace customization
