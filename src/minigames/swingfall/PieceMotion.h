#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

// The endless movements that stars, spikes and trampolines share. They count from the piece's own start, so
// that every attempt at a level is alike.

namespace minigames {

/// To and fro over a tenth of `endPos`, whose y counts downwards. One way takes 0.1 / `speed` seconds.
Sequence Shuttle(Handle<Object> piece, Vec2 endPos, float speed);

/// Anticlockwise for a positive angle.
Sequence Turn(Handle<Object> piece, float degreesPerFrame);

/// Round the place where the piece stands. The angle is in radians, clockwise from the top.
Sequence Circle(Handle<Object> piece, float radius, float startAngle, float radiansPerSecond);

}  // namespace minigames
