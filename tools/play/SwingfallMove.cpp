/*
 * Reads a move from text and carries it out with a finger on the screen. Parse turns the words
 * into a frame, a verb and its values. Make looks up the piece where it is at that moment and taps
 * or strokes there. For a cut, BestStroke picks a stroke across the rope, and Cut checks
 * afterwards that the rope was cut. A move that cannot be made throws a Failure.
 */
#include "SwingfallMove.h"

#include <algorithm>
#include <sstream>

#include "Finger.h"
#include "Session.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/rope/PlanePoint.h"
#include "engine/rope/Rope.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "minigames/swingfall/CutBlocker.h"
#include "minigames/swingfall/SwingfallConstants.h"
#include "minigames/swingfall/SwingfallController.h"

namespace play {
namespace {

using namespace engine;
using namespace minigames;

Object& Piece(const std::string& name) {
    const Handle<Object> piece = Find(name);
    if (!piece) throw Failure(fmt::format("there is no {}", name));
    return *piece;
}

// Takes a place in the world, as Reach and IsFreeToSwipe do; Reach gives back the point on the
// screen.
bool IsOnScreen(Vec2 place) {
    return Rect{{0, 0}, {Screen::Width(), Screen::Height()}}.Contains(ScreenPoint(place));
}

Vec2 Reach(Vec2 place) {
    if (!IsOnScreen(place)) throw Failure("that is off the screen");
    return ScreenPoint(place);
}

// Whether a stroke may begin or end here: on the screen, off the UI, and not on a cut blocker or
// the airbag activator.
bool IsFreeToSwipe(Vec2 place) {
    if (!IsOnScreen(place) || UiSystem::ObjectAt(ScreenPoint(place))) return false;
    const Handle<Collider2D> hit = Physics2D::OverlapPoint(place);
    if (!hit) return true;
    const Object& touched = hit->Owner();
    return !CutBlocker::BlocksCutting(touched) && touched.name != SwingfallConstants::airbagActivatorObjName;
}

/// How far a place is from the other ropes, up to what is plenty.
float RoomAround(Vec2 place, const Rope& rope) {
    // Capped at 1, so more room than that gives a spot no advantage in BestStroke.
    float room = 1;
    for (const Handle<Rope>& other : FindComponents<Rope>()) {
        if (other.Get() == &rope || other->ropeIsCut) continue;
        for (const Vec2& point : other->Points()) room = std::min(room, distance(place, point));
    }
    return room;
}

/// Across the rope, where there is most room for that.
std::pair<Vec2, Vec2> BestStroke(const Rope& rope) {
    const std::vector<Vec2>& points = rope.Points();
    const int count = static_cast<int>(points.size());
    std::optional<std::pair<Vec2, Vec2>> best;
    float bestScore = -1;
    // Keeps two points away from either end, so both neighbours exist. A rope of fewer than five
    // points offers no spot.
    for (int index = 2; index + 2 < count; index += 2) {
        const float room = RoomAround(points[index], rope);
        // The neighbours give the direction of the rope, which is then turned by a right angle.
        // Each half covers 0.55 of the room, and so ends short of the other ropes' points.
        const Vec2 along = Normalized(points[index + 1] - points[index - 1]) * (0.55f * room);
        const Vec2 from = points[index] + Vec2(-along.y, along.x);
        const Vec2 to = points[index] - Vec2(-along.y, along.x);
        // Each point away from the middle costs 0.01: of 20 points, index 4 loses 0.06 and beats
        // index 10 only with more than that in extra room.
        const float score = room - 0.01f * static_cast<float>(std::abs(index - count / 2));
        if (score <= bestScore || !IsFreeToSwipe(from) || !IsFreeToSwipe(to)) continue;
        bestScore = score;
        best = {from, to};
    }
    if (!best) throw Failure(fmt::format("there is no room to cut {}", rope.Owner().name));
    return *best;
}

void Cut(Session& session, int number) {
    const Handle<SwingfallController> game = SwingfallController::_instance;
    if (!game || !game->currentLevel) throw Failure("no level of the rope game is being played");
    const int level = game->currentLevel->levelId;
    // Rope 2 of level 14 is named Rope14_2.
    const Handle<Rope> rope = Piece(fmt::format("Rope{}_{}", level, number)).Get<Rope>();
    const auto [from, to] = BestStroke(*rope);
    Finger::Numbered(0).Stroke(session, ScreenPoint(from), ScreenPoint(to), 0);
    // An empty handle means that the rope is gone, which counts as cut.
    if (rope && !rope->ropeIsCut) throw Failure(fmt::format("the swipe missed {}", rope->Owner().name));
}

Vec2 HookOf(int number) {
    const Object& hook = Piece(fmt::format("Hook{}", number)).FindDescendant("Body")->Child(0);
    const Handle<Collider2D> collider = hook.Get<Collider2D>();
    // The first child of the hook's Body need not have a collider; its own position serves then.
    return collider ? collider->WorldCenter() : hook.Position();
}

}  // namespace

SwingfallMove SwingfallMove::Parse(const std::string& text) {
    std::istringstream words(text);
    double time = 0;
    std::string verb;
    SwingfallMove move;
    // Reading stops at the first value that is missing, and those after it keep their defaults:
    // "1.5 cut 2" sets neither goal nor seconds.
    words >> time >> verb >> move.number >> move.goal.x >> move.goal.y >> move.seconds;

    // Must follow the order of the enum Verb, since the index found is cast to it.
    constexpr std::array verbs{"cut", "pop", "blow", "tap", "slide"};
    const auto* found = std::ranges::find(verbs, verb);
    if (found == verbs.end()) throw Failure(fmt::format("\"{}\" is no move", text));
    move.verb = static_cast<Verb>(found - verbs.begin());
    move.frame = Session::FramesIn(time);
    return move;
}

void SwingfallMove::Make(Session& session) const {
    Finger& finger = Finger::Numbered(0);
    switch (verb) {
        case Verb::Cut: return Cut(session, number);
        case Verb::Pop: return finger.Tap(session, Reach(Piece("Candy").Position()));
        case Verb::Blow: return finger.Tap(session, Reach(Piece(fmt::format("Horn{}", number)).Position()));
        case Verb::Tap: return finger.Tap(session, Reach(HookOf(number)));
        case Verb::Slide: return finger.Stroke(session, Reach(HookOf(number)), Reach(goal), seconds);
    }
}

}  // namespace play
