#pragma once

#include "engine/render/Camera.h"

namespace engine {

/// The point of the xy plane that the main camera, an orthographic one, shows at a point of the screen.
inline Vec2 PlanePoint(Vec2 screenPoint) {
    return Camera::Main()->ScreenToWorldPoint(Vec3(screenPoint, 0));
}

/// The other way round.
inline Vec2 ScreenPoint(Vec2 planePoint) {
    return Camera::Main()->WorldToScreenPoint(Vec3(planePoint, 0));
}

}  // namespace engine
