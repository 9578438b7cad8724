#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace play {

class Session;

/// A player's finger. It works through the input feed, and each of its actions takes at least a frame.
class Finger {
public:
    static Finger& Numbered(int id);

    explicit Finger(int fingerId) : id(fingerId) {}

    void Press(Session& session, engine::Vec2 point);
    /// Moves evenly to a goal that is asked for anew in each frame.
    void Glide(Session& session, double seconds, const std::function<engine::Vec2()>& goal);
    void Release(Session& session);

    void Tap(Session& session, engine::Vec2 point);
    void Stroke(Session& session, engine::Vec2 from, engine::Vec2 to, double seconds);

private:
    void ExpectDown(bool expected) const;

    int id;
    engine::Vec2 position{};
    bool down = false;
};

void StrikeKey(Session& session, engine::Key key, double heldSeconds = 0);

}  // namespace play
