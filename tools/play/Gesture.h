#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace play {

class Session;

/// Plays on while the hand pointer makes its next whole gesture, and returns where its fingertip was in each
/// frame. There are no points when it makes none.
std::vector<engine::Vec2> WatchGesture(Session& session, const std::string& pointer);

}  // namespace play
