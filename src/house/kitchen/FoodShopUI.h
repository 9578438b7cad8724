/*
 * Declares the shop screen together with the channel through which its arrows are controlled. The
 * channel is static, so whoever raises it needs no handle to the screen.
 */
#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace house {

enum class FoodShopArrows { Left, Right };

/// The food shop's screen: an arrow towards each side that has another shelf.
class FoodShopUI : public Component {
public:
    // Carries which arrow is meant and whether to show it, so a change of shelf takes two raises.
    static inline Channel<FoodShopArrows, bool> setArrowStateEvent;

    static void Describe(Schema<FoodShopUI>& schema);

    void SetLeftArrowState(bool shown) { leftArrowObj->SetActive(shown); }
    void SetRightArrowState(bool shown) { rightArrowObj->SetActive(shown); }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { setArrowStateEvent.Remove(this); }

    void SetArrowsState(FoodShopArrows arrow, bool shown);

    Handle<Object> leftArrowObj;
    Handle<Object> rightArrowObj;
};

}  // namespace house
