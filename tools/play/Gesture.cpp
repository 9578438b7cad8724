/*
 * Follows the touch mark of a hand pointer frame by frame, and can repeat its path with finger 0.
 * The game runs on while the path is recorded, so the imitation starts only after the pointer has
 * lifted.
 */
#include "Gesture.h"

#include <fmt/format.h>

#include <vector>

#include "Finger.h"
#include "Patch.h"
#include "Session.h"

namespace play {
namespace {

using engine::Vec2;

constexpr double longestWatchSeconds = 10;

/// Where the pointer's fingertip is while it touches the screen.
std::optional<Vec2> TouchOf(const std::string& pointer) {
    const std::vector<engine::Object*> marks = ObjectsNamed(pointer + "/Touch");
    if (marks.empty() || !marks.front()->IsActive()) return std::nullopt;
    return Vec2(marks.front()->Position());
}

/// Does just what a hand pointer shows, knowing nothing of what lies under it.
void Imitate(Session& session, Arguments& arguments) {
    const std::string pointer = arguments.Text();
    const std::vector<Vec2> path = WatchGesture(session, pointer);
    if (path.empty()) throw Failure(fmt::format("the pointer \"{}\" makes no gesture", pointer));
    Finger& finger = Finger::Numbered(0);
    finger.Press(session, path.front());
    // A glide of 0 seconds still takes one frame, so the path is replayed at the pace at which it
    // was recorded, one point per frame.
    for (const Vec2& point : path) finger.Glide(session, 0, [point] { return point; });
    finger.Release(session);
}

const CommandRegistration imitate("imitate POINTER", When::Playing, Imitate);

}  // namespace

std::vector<Vec2> WatchGesture(Session& session, const std::string& pointer) {
    std::vector<Vec2> path;
    // Recording waits for a lift, so a gesture already under way is skipped: down, down, up, A, B,
    // up returns A and B.
    bool wasLifted = false;
    for (auto frames = Session::FramesIn(longestWatchSeconds); frames > 0; --frames) {
        const std::optional<Vec2> touch = TouchOf(pointer);
        if (!touch && !path.empty()) return path;
        if (touch && wasLifted) path.push_back(*touch);
        wasLifted |= !touch;
        session.StepFrame();
    }
    // A gesture that is still going on at the limit is dropped too, so callers never get half of
    // one.
    return {};
}

}  // namespace play
