#include "Hands.h"

#include <fmt/format.h>

#include <sstream>

#include "Finger.h"
#include "Place.h"
#include "Session.h"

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
    session.Run(FindCommand(words.front().text), std::span(words).subspan(1));
}

void Hands::Say(std::string_view line) const {
    if (session.RunOptions().verbose) fmt::print("  {}\n", line);
}

}  // namespace play
