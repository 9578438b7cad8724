/*
 * Carries out moves for commands that choose their own, and in a verbose run prints each as a
 * script line first. Taps, presses, moves and waits go straight to Finger or Session, while
 * Release passes its line to Do, which runs it as a script would. TryToImitate watches a pointer
 * and then copies it with the same moves.
 */
#include "Hands.h"

#include <fmt/format.h>

#include <sstream>

#include "Finger.h"
#include "Gesture.h"
#include "Patch.h"
#include "Place.h"
#include "Session.h"
#include "engine/scene/Time.h"

namespace play {

using engine::Vec2;

void Hands::Tap(Vec2 point, std::string_view aim) {
    Say(fmt::format("tap {} {}  # {}", point.x, point.y, aim));
    Finger::Numbered(0).Tap(session, point);
}

bool Hands::TryTap(std::string_view path) {
    const Place::Aim aim = Place(std::string(path)).ToUse();
    if (aim.point) Tap(*aim.point, path);
    return aim.point.has_value();
}

bool Hands::TryToImitate() {
    const std::vector<engine::Object*> fingers = ObjectsNamed("Finger/Ripple");
    if (fingers.empty() || !fingers.front()->IsActive()) return false;
    // The pointer is two levels above the ripple, and it is there that WatchGesture looks for the
    // touch mark.
    const std::string pointer = fingers.front()->Parent()->Parent()->Path();
    const std::int64_t firstFrame = session.FramesPlayed();
    const std::vector<Vec2> path = WatchGesture(session, pointer);
    // Watching has let the game run on, so the printed script needs a wait of the same length,
    // even when no gesture came of it.
    Say(fmt::format("wait {}",
                    static_cast<float>(session.FramesPlayed() - firstFrame) * engine::Time::frameSeconds));
    if (path.empty()) return false;
    Press(0, path.front(), pointer);
    for (const Vec2& point : path) Move(0, point, 0);
    Release(0);
    return true;
}

void Hands::Press(int finger, Vec2 point, std::string_view aim) {
    Say(fmt::format("press finger {} {} {}  # {}", finger, point.x, point.y, aim));
    Finger::Numbered(finger).Press(session, point);
}

void Hands::Move(int finger, Vec2 goal, float seconds) {
    Say(fmt::format("move finger {} {} {} {}", finger, goal.x, goal.y, seconds));
    Finger::Numbered(finger).Glide(session, seconds, [goal] { return goal; });
}

void Hands::Release(int finger) {
    Do(fmt::format("release finger {}", finger));
}

void Hands::Wait(float seconds) {
    Say(fmt::format("wait {}", seconds));
    session.Wait(seconds);
}

void Hands::Do(std::string_view line) {
    Say(line);
    std::vector<Word> words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;) words.push_back({word});
    // The first word names the command and the rest are its arguments, so the line must hold at
    // least one word.
    session.Run(FindCommand(words.front().text), std::span(words).subspan(1));
}

void Hands::Say(std::string_view line) const {
    if (session.RunOptions().verbose) fmt::print("  {}\n", line);
}

}  // namespace play
