/*
 * Plays the game at random for a number of seconds. Each round does one weighted act, rests, notes
 * which views are shown and checks that the player's amounts are in range. Acts choose their
 * targets from what a finger can reach now and play through Hands, so a verbose run prints them as
 * script lines. What has been touched and reached is shared by all monkeys of the process, and
 * `tally` prints the latter.
 */
#include "Monkey.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "Belongings.h"
#include "Patch.h"
#include "Session.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "framework/assets/StateController.h"
#include "framework/core/Constants.h"

namespace play {

using namespace engine;
using framework::Constants;

namespace {

/// What the monkeys of this life have touched, and how often.
std::map<std::string, int> touches;
// A set, so `tally` prints each view once and in alphabetical order, however often it was seen.
std::set<std::string> reached;

// Picks an item with a chance in proportion to its weight. With weights 2, 6 and 2 and a draw of
// 0.75, left starts at 7.5, falls to 5.5 and then to -0.5, which picks the second. The items must
// not be empty and must outlive the returned reference.
template <class Items, class Weigh>
const auto& PickByWeight(RandomStream& random, const Items& items, Weigh weigh) {
    float total = 0;
    for (const auto& item : items) total += std::invoke(weigh, item);
    float left = random.Value() * total;
    for (const auto& item : items) {
        left -= std::invoke(weigh, item);
        if (left < 0) return item;
    }
    // Rounding can leave a sliver after the last item, which then counts as picked.
    return items.back();
}

/// Notes the scene, the rooms, screens and dialogs that are shown, and the place where the pet is.
void NoteViews() {
    reached.insert(World::Current().SceneName());
    for (const auto& shown : FindComponents<framework::StateController>())
        reached.insert(shown->Owner().name);
    const std::array places{
        std::pair{"in the tub", Constants::inShower}, std::pair{"on the toilet", Constants::onToilet},
        std::pair{"in bed", Constants::inBed},        std::pair{"asleep", Constants::isSleeping},
        std::pair{"dancing", Constants::isDancing},   std::pair{"at the blender", Constants::isUsingMixer}};
    for (const auto& [place, isThere] : places) {
        if (isThere) reached.insert(place);
    }
}

void PrintReached(Session& session, Arguments& /*arguments*/) {
    for (const std::string& view : reached) fmt::print("reached {}\n", view);
    fmt::print("played {} s\n", session.FramesPlayed() / Time::framesPerSecond);
}

const CommandRegistration monkey("monkey SECONDS", When::Playing, [](Session& session, Arguments& arguments) {
    Monkey(session).Play(arguments.Seconds());
});
const CommandRegistration tally("tally", When::Playing, PrintReached);

}  // namespace

// The frames played are part of the seed, so a second `monkey` in the same life does not repeat
// the moves of the first.
Monkey::Monkey(Session& playSession)
    : random(RandomStream(playSession.LifeSeed()).Next() + playSession.FramesPlayed()),
      session(playSession),
      hands(playSession) {}

void Monkey::Play(double seconds) {
    const std::int64_t lastFrame = session.FramesPlayed() + Session::FramesIn(seconds);
    // The time is looked at only between rounds, so the last one may run over, by several seconds
    // if it is a long watch.
    while (session.FramesPlayed() < lastFrame) {
        Act();
        Rest();
        NoteViews();
        // Checking in every round makes a failure show up close to the act that caused it.
        ExpectAmountsInRange();
    }
}

void Monkey::Act() {
    struct Habit {
        float percent;
        void (Monkey::*act)();
    };
    // The shares add up to 100. A draw of 0.5 leaves 50, which Tap's 48 lowers to 2 and Imitate's
    // 4 to -2, so Imitate is picked.
    static constexpr std::array habits{Habit{48, &Monkey::Tap},      Habit{4, &Monkey::Imitate},
                                       Habit{9, &Monkey::DoubleTap}, Habit{17, &Monkey::Drag},
                                       Habit{4, &Monkey::Rub},       Habit{7, &Monkey::Interfere},
                                       Habit{4, &Monkey::PressBack}, Habit{3, &Monkey::Watch},
                                       Habit{1.5f, &Monkey::Leave},  Habit{2.5f, &Monkey::SpoilServices}};
    (this->*PickByWeight(random, habits, &Habit::percent).act)();
}

void Monkey::Tap() {
    const Target target = PickTarget();
    hands.Tap(target.point, target.path);
}

void Monkey::DoubleTap() {
    const Target target = PickTarget();
    hands.Tap(target.point, target.path);
    hands.Wait(random.Range(0.0f, 0.15f));
    // The same point is tapped again without a new look, even if the first tap has changed what
    // lies there.
    hands.Tap(target.point, target.path);
}

void Monkey::Drag() {
    const Target target = PickTarget();
    // Both ends are chosen before the press, which steps a frame and may change what can be
    // reached.
    const Vec2 goal = PickGoal();
    hands.Press(0, target.point, target.path);
    hands.Move(0, goal, random.Range(0.05f, 0.8f));
    hands.Release(0);
}

void Monkey::Rub() {
    constexpr float reachPixels = 220;
    const Target target = PickTarget();
    const Vec2 middle = PickGoal();
    hands.Press(0, target.point, target.path);
    for (int strokes = random.Range(3, 16); strokes > 0; --strokes) {
        const Vec2 offset{random.Range(-reachPixels, reachPixels), random.Range(-reachPixels, reachPixels)};
        // Strokes stay within 220 pixels of the middle on each axis and are held to the screen: a
        // middle at x 100 with an offset of -220 gives 0, not -120.
        hands.Move(0, glm::clamp(middle + offset, Vec2(0), Screen::Size()), random.Range(0.1f, 0.4f));
    }
    hands.Release(0);
}

// Something else happens while a finger is down.
void Monkey::Interfere() {
    const Target held = PickTarget();
    hands.Press(0, held.point, held.path);
    if (random.Value() < 0.5f) {
        const Vec2 goal = PickGoal();
        hands.Move(0, goal, random.Range(0.05f, 0.4f));
    }
    // Six times in ten a second finger taps, three times the back key is pressed, and once the
    // game is left, all while finger 0 is down.
    const float choice = random.Value();
    if (choice < 0.6f) {
        const Target other = PickTarget();
        hands.Press(1, other.point, other.path);
        // Every act must leave its fingers up, or the next press of the same one would throw a
        // Failure.
        hands.Release(1);
    } else if (choice < 0.9f) {
        PressBack();
    } else {
        Leave();
    }
    Rest();
    hands.Release(0);
}

void Monkey::Imitate() {
    // With no gesture to copy the act still does something, though the search for one may already
    // have taken the whole watching time.
    if (!hands.TryToImitate()) Tap();
}

void Monkey::PressBack() {
    hands.Do("key back");
}

// Long enough for a video, a ceremony or a task to end.
void Monkey::Watch() {
    hands.Wait(random.Range(2.0f, 8.0f));
}

// For a second or for two days, or anything between.
void Monkey::Leave() {
    constexpr float longestSeconds = 2 * 24 * 3600;
    // The random number is the exponent, which spreads the absences evenly over the orders of
    // magnitude: 0 gives 1 second, 0.5 about 416 seconds, and values near 1 almost two days.
    hands.Do(fmt::format("away {:.0f}", std::pow(longestSeconds, random.Value())));
}

// Mending is likelier than spoiling, or little that needs a video would be reached.
void Monkey::SpoilServices() {
    struct Change {
        float weight;
        const char* line;
    };
    static constexpr std::array changes{Change{2, "network off"},
                                        Change{6, "network on"},
                                        Change{2, "service ads fails"},
                                        Change{1, "service ads late 3"},
                                        Change{0.3f, "service ads silent"},
                                        Change{7, "service ads answers"},
                                        Change{1, "service purchases fails"},
                                        Change{1, "service purchases late 3"},
                                        Change{3, "service purchases answers"}};
    // The weights are only relative. They add up to 23.3, so `network on` with its 6 comes up
    // about once in four times.
    hands.Do(PickByWeight(random, changes, &Change::weight).line);
}

// Mostly short, so that taps also land in the middle of animations.
void Monkey::Rest() {
    const float share = random.Value();
    // The cube favours short rests: a draw of 0.5 waits 0.125 seconds, so half of all rests are no
    // longer than that, and none exceeds a second.
    hands.Wait(share * share * share);
}

// One pick in ten ignores the objects and takes any point, as does every pick when nothing can be
// reached. Its path then reads "anywhere", which is only printed.
Monkey::Target Monkey::PickTarget() {
    constexpr float strayShare = 0.1f;
    const std::vector<Target> targets =
        random.Value() < strayShare ? std::vector<Target>() : ReachableTargets();
    if (targets.empty()) return {AnyPoint(), "anywhere"};
    const Target& picked = PickByWeight(random, targets, [](const Target& target) {
        // What has been touched less is likelier: an untouched path weighs 1, one touched three
        // times 0.25. This draws the monkey towards things it has not tried.
        return 1 / static_cast<float>(1 + touches[target.path]);
    });
    // A target that PickGoal takes as the end of a drag is counted here too.
    ++touches[picked.path];
    return picked;
}

// The pet's mouth, for which most things are meant, is in the middle of the screen.
Vec2 Monkey::PickGoal() {
    const float choice = random.Value();
    if (choice < 0.35f) return Screen::Size() / 2.0f;
    // Of all goals 35 in 100 are the middle, 35 another target and 30 any point.
    return choice < 0.7f ? PickTarget().point : AnyPoint();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

std::vector<Monkey::Target> Monkey::ReachableTargets() {
    std::vector<Target> targets;
    for (Object* object : World::Current().ActiveObjects()) {
        for (const Patch& patch : TouchablePatches(*object)) {
            // The point is drawn from the middle half of the patch on each axis, away from its
            // edges.
            const Vec2 point = patch.area.At({random.Range(0.25f, 0.75f), random.Range(0.25f, 0.75f)});
            // Only this one point is tried, so a partly covered patch may be missing now and turn
            // up in the next call. An object with several reachable patches is listed once for
            // each.
            if (patch.IsReachedAt(point)) targets.push_back({point, object->Path()});
        }
    }
    return targets;
}

}  // namespace play
