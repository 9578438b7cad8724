/*
 * Turns a finger's actions into input feed events and steps a frame after each, so that the game
 * meets them one by one. Each finger remembers its place and whether it is down, and an action out
 * of turn throws a Failure. Tap and Stroke are put together from the smaller actions.
 */
#include "Finger.h"

#include <algorithm>
#include <map>

#include "Session.h"
#include "engine/input/InputFeed.h"

namespace play {

using engine::InputFeed;
using engine::Vec2;

Finger& Finger::Numbered(int id) {
    // The map outlives the commands, so a finger pressed by one can be moved or released by a
    // later one.
    static std::map<int, Finger> fingers;
    return fingers.try_emplace(id, id).first->second;
}

void Finger::Press(Session& session, Vec2 point) {
    ExpectDown(false);
    down = true;
    position = point;
    InputFeed::Press(id, position);
    session.StepFrame();
}

void Finger::Glide(Session& session, double seconds, const std::function<Vec2()>& goal) {
    ExpectDown(true);
    const Vec2 start = position;
    const std::int64_t frames = std::max<std::int64_t>(1, Session::FramesIn(seconds));
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        // Shares are measured from the start: four frames give 0.25, 0.5, 0.75 and 1, so the last
        // one reaches the goal even if it has moved.
        position = engine::Lerp(start, goal(), static_cast<float>(frame) / static_cast<float>(frames));
        InputFeed::Move(id, position);
        session.StepFrame();
    }
}

void Finger::Release(Session& session) {
    ExpectDown(true);
    down = false;
    InputFeed::Release(id, position);
    session.StepFrame();
}

void Finger::Tap(Session& session, Vec2 point) {
    constexpr double restSeconds = 0.05;
    Press(session, point);
    session.Wait(restSeconds);
    Release(session);
}

void Finger::Stroke(Session& session, Vec2 from, Vec2 to, double seconds) {
    Press(session, from);
    Glide(session, seconds, [to] { return to; });
    Release(session);
}

void Finger::ExpectDown(bool expected) const {
    if (down != expected) throw Failure(down ? "that finger is down already" : "that finger is not down");
}

void StrikeKey(Session& session, engine::Key key, double heldSeconds) {
    InputFeed::PressKey(key);
    // This frame keeps press and release apart even when heldSeconds is 0.
    session.StepFrame();
    session.Wait(heldSeconds);
    InputFeed::ReleaseKey(key);
    session.StepFrame();
}

}  // namespace play
