#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace customization {

/// The camera that shows a room while it is decorated. It hangs below the room's own camera, and takes over
/// that one's picture for as long as the decor screen has switched it off.
class DecorCamera : public Component {
public:
    /// Steps back to show the whole room, or returns, in half a second.
    void SetDecorView(bool state) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void StandIn(bool roomCameraOn) const;
};

}  // namespace customization
