#pragma once

#include "framework/core/Constants.h"
#include "house/tutorial/MainTutorialChannels.h"

namespace house {

/// Shows or hides one of the tutorial's hands. Outside the tutorial it does nothing.
inline void SetTutorialPointer(bool shown, HandPointerLocation location) {
    if (Constants::tutorial) MainTutorialChannels::setHandPointerEvent.Raise(shown, location);
}

}  // namespace house
