/*
 * Plays levels of the rope game from timed moves and judges the outcome. WatchLevel runs before
 * each frame and notes when a new level appeared; MakeMoves counts the frames of its moves from
 * there. Attempt starts a level, makes the moves and waits for a win or a miss. The solution and
 * mixes commands do so for every mix of early and late moves, the first failing at the first loss
 * and the second printing all losses, while trace follows a single attempt.
 */
#include <cstdio>

#include "Session.h"
#include "SwingfallMove.h"
#include "engine/scene/World.h"
#include "framework/core/Constants.h"
#include "minigames/swingfall/Candy.h"
#include "minigames/swingfall/Stars.h"
#include "minigames/swingfall/SwingfallController.h"

// Plays Swingfall's levels from stored moves; docs/content/swingfall.md explains them.

namespace play {
namespace {

using namespace minigames;
using Moves = std::vector<SwingfallMove>;

// How far Mixes shifts a move to either side. WatchLevel prints a trace at the same interval, so
// two neighbouring lines lie one slip apart.
constexpr std::int64_t sloppyFrames = 6;
// Attempt waits this long after the last move, and idleSeconds when there are no moves.
constexpr double flightSeconds = 6;
constexpr double idleSeconds = 30;
constexpr int allStars = 3;

/// The frame in which the level now in play appeared.
std::int64_t levelStart = 0;
Handle<Object> levelInPlay;
bool tracing = false;

void WatchLevel(Session& session) {
    const Handle<SwingfallController> game = SwingfallController::_instance;
    if (!game || !game->assetLoaded || game->Owner().ChildCount() == 0) return;
    // A new level shows as a different first child under the controller.
    if (levelInPlay.Get() != &game->Owner().Child(0)) {
        levelInPlay = game->Owner().Child(0);
        levelStart = session.FramesPlayed();
    }
    const std::int64_t frame = session.FramesPlayed() - levelStart;
    if (!tracing || frame % sloppyFrames != 0) return;
    const Vec3 candy = levelInPlay->GetInChildren<Candy>()->Owner().Position();
    fmt::print("{:4.1f} s  [{:.1f}, {:.1f}]\n", static_cast<float>(frame) * Time::frameSeconds, candy.x,
               candy.y);
    // Flushed at once, since Session::Kill ends the process with _Exit, which need not write out
    // buffered output.
    std::fflush(stdout);
}

Moves TakeMoves(Arguments& arguments) {
    Moves moves;
    while (!arguments.IsEmpty()) moves.push_back(SwingfallMove::Parse(arguments.Text()));
    return moves;
}

void StartLevel(Session& session, int level) {
    const Handle<SwingfallController> game = SwingfallController::_instance;
    if (!game || level < 1 || level > game->GetNumberOfLevels()) throw Failure("there is no such level here");
    game->SwitchToLevel(level);
    // Gives loading up to one second of frames, and stops as soon as the assets are there.
    for (int frame = 0; frame < Time::framesPerSecond && !game->assetLoaded; ++frame) session.StepFrame();
}

/// Whether the attempt has its outcome, after which a finger has nothing left to cut or tap.
bool Decided(const Handle<Candy>& candy) {
    return !candy || candy->levelCleared || candy->HasMissed();
}

void MakeMoves(Session& session, const Moves& moves) {
    // StartLevel can stop right after the frame in which the level appeared, before the frame
    // action has seen it. Without this call the moves would be timed from the level before.
    WatchLevel(session);
    const Handle<Candy> candy = FindComponent<Candy>();
    // Tells a candy that has gone from one that was not there to begin with; in the second case
    // the moves are made regardless.
    const bool inLevel = static_cast<bool>(candy);
    // Moves keep their order, and one whose frame has passed is made at once. Moves at 30 and 40,
    // slipped to 36 and 34, are made at 36, the second right after the first.
    for (const SwingfallMove& move : moves) {
        while (session.FramesPlayed() < levelStart + move.frame) session.StepFrame();
        if (inLevel && Decided(candy)) return;
        move.Make(session);
    }
}

/// The stars of a win; none for a miss, or when nothing is decided in time.
std::optional<int> Attempt(Session& session, int level, const Moves& moves) {
    StartLevel(session, level);
    const Handle<Candy> candy = FindComponent<Candy>();
    MakeMoves(session, moves);
    std::int64_t framesLeft = Session::FramesIn(moves.empty() ? idleSeconds : flightSeconds);
    while (framesLeft-- > 0 && !Decided(candy)) session.StepFrame();
    return candy->levelCleared ? std::optional(Stars::staticNumberOfStarsCollected) : std::nullopt;
}

void ExpectAllStars(Session& session, int level, const Moves& moves, const std::string& how) {
    try {
        const std::optional<int> stars = Attempt(session, level, moves);
        // An empty optional differs from 3 as well, so a level that was not won fails here too.
        if (stars != allStars) throw Failure(stars ? fmt::format("only {} stars", *stars) : "not won");
    } catch (const Failure& failure) {
        // Adds the level and the mix to the failure thrown above and to those from the moves
        // themselves.
        throw Failure(fmt::format("level {}, {}: {}", level, how, failure.what()));
    }
}

/// Every mix of the moves, each on time, early or late, with the slips spelled out.
std::vector<std::pair<Moves, std::string>> Mixes(const Moves& moves) {
    // Starts with the moves on time. Each move then triples the list by adding an early and a late
    // version of every mix so far: two moves give 1, 3, then 9 mixes.
    std::vector<std::pair<Moves, std::string>> mixes{{moves, ""}};
    for (size_t index = 0; index < moves.size(); ++index) {
        const size_t count = mixes.size();
        for (size_t mix = 0; mix < count; ++mix) {
            for (const std::int64_t slip : {-sloppyFrames, sloppyFrames}) {
                // Copies, because the mix itself stays in the list and emplace_back may move the
                // elements.
                auto [sloppy, how] = mixes[mix];
                sloppy[index].frame += slip;
                how += fmt::format("{}move {} {}", how.empty() ? "" : ", ", index + 1,
                                   slip < 0 ? "early" : "late");
                mixes.emplace_back(std::move(sloppy), std::move(how));
            }
        }
    }
    return mixes;
}

void CheckSolution(Session& session, int level, const Moves& moves) {
    // Any win counts, even one with 0 stars, since the optional then holds a value.
    if (Attempt(session, level, {})) throw Failure(fmt::format("level {} wins itself", level));
    for (const auto& [sloppy, how] : Mixes(moves))
        ExpectAllStars(session, level, sloppy, how.empty() ? "on time" : how);
}

// A loss is printed rather than failed: the mixes show a designer where a level is still too strict.
void PrintLosingMixes(Session& session, int level, const Moves& moves) {
    int losses = 0;
    const std::vector<std::pair<Moves, std::string>> mixes = Mixes(moves);
    for (const auto& [sloppy, how] : mixes) {
        std::string outcome;
        try {
            const std::optional<int> stars = Attempt(session, level, sloppy);
            if (stars != allStars) outcome = stars ? fmt::format("only {} stars", *stars) : "not won";
        } catch (const Failure& failure) {
            // A move that cannot be made, such as a cut without room, counts as a loss, and the
            // next mix is still tried.
            outcome = failure.what();
        }
        if (outcome.empty()) continue;
        ++losses;
        fmt::print("{}: {}\n", how.empty() ? "on time" : how, outcome);
    }
    fmt::print("level {}: {} of {} mixes lose\n", level, losses, mixes.size());
    std::fflush(stdout);
}

const StartRegistration watch([](Session& session) {
    // The session holds the action itself, so the reference stays valid for as long as the action
    // can run.
    session.BeforeEachFrame([&session] { WatchLevel(session); });
});

const CommandRegistration cameFrom("camefrom WORLD", When::Playing, [](Session&, Arguments& arguments) {
    const std::optional<WorldRefId> world = ParseEnum<WorldRefId>(arguments.Text());
    if (!world) arguments.Fail("there is no such world");
    Constants::selectedWorld = *world;
});

const CommandRegistration level("level NUMBER", When::Playing, [](Session& session, Arguments& arguments) {
    StartLevel(session, arguments.Integer());
});

const CommandRegistration moves("moves MOVE...", When::Playing, [](Session& session, Arguments& arguments) {
    MakeMoves(session, TakeMoves(arguments));
});

const CommandRegistration solution("solution LEVEL MOVE...", When::Playing,
                                   [](Session& session, Arguments& arguments) {
                                       // Taken before the moves in a statement of its own, as the
                                       // order in which call arguments are evaluated is not fixed.
                                       const int number = arguments.Integer();
                                       CheckSolution(session, number, TakeMoves(arguments));
                                   });

const CommandRegistration mixes("mixes LEVEL MOVE...", When::Playing,
                                [](Session& session, Arguments& arguments) {
                                    const int number = arguments.Integer();
                                    PrintLosingMixes(session, number, TakeMoves(arguments));
                                });

const CommandRegistration trace("trace LEVEL MOVE...", When::Playing,
                                [](Session& session, Arguments& arguments) {
                                    const int number = arguments.Integer();
                                    // WatchLevel prints positions only while this is set, so other
                                    // commands play without a trace.
                                    tracing = true;
                                    const std::optional<int> stars =
                                        Attempt(session, number, TakeMoves(arguments));
                                    tracing = false;
                                    fmt::print("{}\n",
                                               stars ? fmt::format("won with {} stars", *stars) : "not won");
                                    std::fflush(stdout);
                                });

}  // namespace
}  // namespace play
