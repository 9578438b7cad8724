#pragma once

#include "engine/core/Channel.h"
#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Text;
}

namespace house {

/// One of the kitchen's three plates. It knows where it stands, and shows a food with its count or that it is
/// empty. Its second child holds the food.
class SinglePlate : public Component {
public:
    /// The plates have changed places.
    static inline Channel<MovePlateDirection> updateCurrentPlatePositionEvent;

    static void Describe(Schema<SinglePlate>& schema);

    /// 0 left, 1 middle, 2 right.
    int CurrentPosition() const { return currentPosition; }

    void ReturnToInitialPosition();
    void StartTurning(MovePlateDirection direction);

    /// Takes the food's container from wherever it is.
    void Serve(Object& container, int count);
    /// Puts what lies on the plate back among the `spareFoods`.
    void Clear();

private:
    void OnEnable() override;
    void OnDisable() override { updateCurrentPlatePositionEvent.Remove(this); }

    void UpdateCurrentPosition(MovePlateDirection direction);
    Object& FoodHolder() const { return Owner().Child(1); }

    int initialPosition = 0;
    Handle<Text> numberOfItemsTXT;
    Handle<Object> emptyPlateObj;
    Handle<Object> spareFoods;

    int currentPosition = 0;
};

}  // namespace house
