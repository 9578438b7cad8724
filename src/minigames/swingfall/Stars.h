#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Lights the first `count` of the slots below `holder` and puts out the others. A slot's first child is its
/// lit star.
void LightStars(const Object& holder, int count);

/// The row of star slots at the top of the screen, and the count of this attempt's stars.
class Stars : public Component {
public:
    static inline Channel<> starCollectedEvent;
    static inline Channel<> resetCollectedStarsEvent;
    static inline int staticNumberOfStarsCollected = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void StarCollected();
    void ResetCollectedStars();
};

}  // namespace minigames
