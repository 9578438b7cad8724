#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace house {

/// One bottle of soap, with its shop button.
struct Sponge {
    static void Describe(Schema<Sponge>& schema);

    bool IsUsable() const { return isDefault || isBought; }
    /// Opens the cap and tips the bottle, or stands it up again.
    void SetPouring(bool pouring) const;
    /// Shakes the bottle and its button.
    void Refuse() const;

    /// Its name in the spend log.
    std::string spongeName;
    /// Its first child holds the collider to pick it up by.
    Handle<Object> spongeObj;
    Handle<Animator> rotateAnimator;
    Handle<Animator> capAnimator;
    /// The colors that the bubbles of its foam take at random.
    std::vector<Color> bubbleMaterial;

    /// Always at hand and never used up.
    bool isDefault = false;
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
    Handle<Object> spongeButtonObj;
    Handle<Text> priceTXT;
    /// The button's faces before and after buying.
    Handle<Object> standardButtonObj;
    Handle<Object> amountHolder;

    bool isBought = false;
    /// Picked up since it was bought.
    bool isUsed = false;
};

}  // namespace house
