/*
 * Puts the touch and key words of the script language into action. Each handler reads its
 * arguments in the order its usage string gives them, resolves places to screen points, and passes
 * these to a numbered finger, or sends a key to the session. Press, move and release are separate
 * commands that meet again through the finger's number, while tap, drag and swipe do the whole
 * gesture in one go.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "Finger.h"
#include "Place.h"
#include "Session.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Screen.h"

namespace play {
namespace {

using engine::Vec2;

constexpr double defaultDragSeconds = 0.4;
constexpr double doubleTapGapSeconds = 0.05;
constexpr double swipeSeconds = 0.15;
constexpr float swipePixels = 400;

// Arguments are consumed from left to right, so callers must call this before they read a place.
// Without the word "finger" it is finger 0.
Finger& ReadFinger(Arguments& arguments) {
    const int id = arguments.Accept("finger") ? arguments.Integer() : 0;
    if (id < 0) arguments.Fail("fingers count from 0");
    return Finger::Numbered(id);
}

/// The finger follows a place that moves, and goes on to where it was last seen if it vanishes.
void Carry(Session& session, Finger& finger, const Place& goal, double seconds) {
    // The lambda writes each fresh point back into aim, so the fallback is the last point seen and
    // not the first one.
    Vec2 aim = goal.ToMoveTo().Point();
    finger.Glide(session, seconds, [&] { return aim = goal.ToMoveTo().point.value_or(aim); });
}

void Tap(Session& session, Arguments& arguments) {
    Finger& finger = ReadFinger(arguments);
    finger.Tap(session, Place(arguments).ToPress().Point());
}

void DoubleTap(Session& session, Arguments& arguments) {
    // Resolved once, so that both taps land on the same point even if the first one moves or
    // removes the thing.
    const Vec2 point = Place(arguments).ToPress().Point();
    Finger::Numbered(0).Tap(session, point);
    session.Wait(doubleTapGapSeconds);
    Finger::Numbered(0).Tap(session, point);
}

void Press(Session& session, Arguments& arguments) {
    Finger& finger = ReadFinger(arguments);
    finger.Press(session, Place(arguments).ToPress().Point());
}

void Move(Session& session, Arguments& arguments) {
    Finger& finger = ReadFinger(arguments);
    const Place goal(arguments);
    Carry(session, finger, goal, arguments.SecondsOr(0));
}

void Release(Session& session, Arguments& arguments) {
    ReadFinger(arguments).Release(session);
}

void Drag(Session& session, Arguments& arguments) {
    Finger& finger = ReadFinger(arguments);
    const Place start(arguments);
    const Place goal(arguments);
    // Both places are read before the finger goes down, but the goal's point is looked up only in
    // Carry, so it takes in whatever the press has changed.
    finger.Press(session, start.ToPress().Point());
    Carry(session, finger, goal, arguments.SecondsOr(defaultDragSeconds));
    finger.Release(session);
}

void Swipe(Session& session, Arguments& arguments) {
    const std::string way = arguments.OneOf({"left", "right", "up", "down"});
    // Comparisons count as 0 or 1: "left" gives (-1, 0) and "up" gives (0, 1), since y grows
    // upwards here.
    const Vec2 direction((way == "right") - (way == "left"), (way == "up") - (way == "down"));
    const Vec2 stroke = direction * swipePixels;
    // Without a place the stroke is centred. On a screen 1000 wide, "right" starts at (1000 - 400)
    // / 2 = 300 and ends at 700; "left" runs from 700 to 300.
    const Vec2 start =
        arguments.IsEmpty() ? (engine::Screen::Size() - stroke) / 2.0f : Place(arguments).ToPress().Point();
    // Only the end is clamped, so a stroke that starts near an edge is shorter: from 900 to the
    // right on that screen it stops at 1000.
    Finger::Numbered(0).Stroke(session, start, glm::clamp(start + stroke, Vec2(0), engine::Screen::Size()),
                               swipeSeconds);
}

void TypeKey(Session& session, Arguments& arguments) {
    std::string name = arguments.Text();
    // Lets scripts write "back" or "a" for the enum names "Back" and "A". An empty name has no
    // front to change, and toupper needs an unsigned value.
    if (!name.empty())
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    const std::optional<engine::Key> key = engine::ParseEnum<engine::Key>(name);
    if (!key) arguments.Fail(fmt::format("there is no key \"{}\"", name));
    StrikeKey(session, *key, arguments.SecondsOr(0));
}

const CommandRegistration tap("tap [finger N] PLACE", When::Playing, Tap);
const CommandRegistration doubleTap("doubletap PLACE", When::Playing, DoubleTap);
const CommandRegistration press("press [finger N] PLACE", When::Playing, Press);
const CommandRegistration move("move [finger N] PLACE [SECONDS]", When::Playing, Move);
const CommandRegistration release("release [finger N]", When::Playing, Release);
const CommandRegistration drag("drag [finger N] PLACE PLACE [SECONDS]", When::Playing, Drag);
const CommandRegistration swipe("swipe left|right|up|down [PLACE]", When::Playing, Swipe);
const CommandRegistration key("key back|space|left|right|up|down|LETTER [SECONDS]", When::Playing, TypeKey);

}  // namespace
}  // namespace play
