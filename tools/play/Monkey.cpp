#include "Finger.h"
#include "Patch.h"
#include "Session.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace play {
namespace {

using namespace engine;

/// Plays like a small child: taps and drags what can be touched, and now and then anything else.
class Monkey {
public:
    explicit Monkey(Session& playSession)
        : session(playSession), random(RandomStream(playSession.seed).Next() + playSession.FramesPlayed()) {}

    void Act() {
        const int percent = random.Range(0, 100);
        const Vec2 point = PickPoint();
        Finger& finger = Finger::Numbered(0);
        if (percent < 68) {
            Say("tap {} {}", point.x, point.y);
            finger.Tap(session, point);
        } else if (percent < 94) {
            const Vec2 goal = PickPoint();
            const float seconds = random.Range(0.05f, 0.8f);
            Say("drag {} {} {} {} {}", point.x, point.y, goal.x, goal.y, seconds);
            finger.Stroke(session, point, goal, seconds);
        } else if (percent < 99) {
            Say("key back");
            StrikeKey(session, Key::Back);
        } else {
            const int seconds = random.Range(1, 3600);
            Say("away {}", seconds);
            session.StayAway(seconds);
        }
        Rest();
    }

private:
    /// What it does is printed as script lines, from which a shorter script can be cut.
    template <class... Args>
    void Say(fmt::format_string<Args...> format, Args&&... args) const {
        if (session.RunOptions().verbose)
            fmt::print("  {}\n", fmt::format(format, std::forward<Args>(args)...));
    }

    /// Mostly short, so that taps also land in the middle of animations.
    void Rest() {
        const float share = random.Value();
        const float seconds = share * share * share;
        Say("wait {}", seconds);
        session.Wait(seconds);
    }

    Vec2 PickPoint() {
        constexpr float strayShare = 0.15f;
        const std::vector<Vec2> targets =
            random.Value() < strayShare ? std::vector<Vec2>() : ReachablePoints();
        if (targets.empty()) return Vec2{random.Value(), random.Value()} * Screen::Size();
        return targets[random.Range(0, static_cast<int>(targets.size()))];
    }

    std::vector<Vec2> ReachablePoints() {
        std::vector<Vec2> points;
        for (Object* object : World::Current().ActiveObjects()) {
            for (const Patch& patch : OwnPatches(*object)) {
                if (patch.kind == Patch::Kind::Picture) continue;
                const Vec2 point = patch.area.At({random.Range(0.25f, 0.75f), random.Range(0.25f, 0.75f)});
                if (patch.IsReachedAt(point)) points.push_back(point);
            }
        }
        return points;
    }

    Session& session;
    RandomStream random;
};

void RunMonkey(Session& session, Arguments& arguments) {
    const std::int64_t lastFrame = session.FramesPlayed() + Session::FramesIn(arguments.Seconds());
    Monkey monkey(session);
    while (session.FramesPlayed() < lastFrame) monkey.Act();
}

const CommandRegistration monkey("monkey SECONDS", When::Playing, RunMonkey);

}  // namespace
}  // namespace play
