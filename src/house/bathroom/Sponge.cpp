/*
 * Binds a soap's set-up data and drives the animators of its bottle and button.
 */
#include "house/bathroom/Sponge.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"

namespace house {

void Sponge::Describe(Schema<Sponge>& schema) {
    schema.Field("spongeName", &Sponge::spongeName);
    schema.Required("spongeObj", &Sponge::spongeObj);
    schema.Required("rotateAnimator", &Sponge::rotateAnimator);
    schema.Required("capAnimator", &Sponge::capAnimator);
    schema.Required("bubbleMaterial", &Sponge::bubbleMaterial);
    // From here on the fields are optional. The flags isBought and isUsed are not bound at all,
    // since SoapShop sets them while the game runs.
    schema.Field("isDefault", &Sponge::isDefault);
    schema.Field("currencyType", &Sponge::currencyType);
    schema.Field("price", &Sponge::price);
    schema.Field("spongeButtonObj", &Sponge::spongeButtonObj);
    schema.Field("priceTXT", &Sponge::priceTXT);
    schema.Field("standardButtonObj", &Sponge::standardButtonObj);
    schema.Field("amountHolder", &Sponge::amountHolder);
}

void Sponge::SetPouring(bool pouring) const {
    capAnimator->SetBool("OpenShampooCap", pouring);
    rotateAnimator->SetBool("RotateShampoo", pouring);
}

void Sponge::Refuse() const {
    for (const Handle<Object>& part : {spongeObj, spongeButtonObj}) {
        // The animator sits on the first child of each part. A soap without a button shakes only
        // its bottle.
        if (part) part->Child(0).Get<Animator>()->SetTrigger("NotUnlocked");
    }
}

}  // namespace house
