#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace play {

class Session;

/// What a command that chooses its own moves plays with. A verbose run prints each move as script lines, from
/// which a short script for a fault can be cut.
class Hands {
public:
    explicit Hands(Session& playSession) : session(playSession) {}

    /// `aim` is only printed.
    void Tap(engine::Vec2 point, std::string_view aim);
    /// Taps the object if a finger can reach it now, and it is not a disabled button.
    bool TryTap(std::string_view path);
    /// Copies the gesture of a hand pointer, if one is shown.
    bool TryToImitate();
    void Press(int finger, engine::Vec2 point, std::string_view aim);
    void Move(int finger, engine::Vec2 goal, float seconds);
    void Release(int finger);
    void Wait(float seconds);
    /// Runs a script line that has no quoted words.
    void Do(std::string_view line);

private:
    void Say(std::string_view line) const;

    Session& session;
};

}  // namespace play
