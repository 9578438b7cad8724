/*
 * Brings the game back to the living room from wherever it stands, then taps a route of objects
 * from there. Each round checks that home is reached, proves the buttons with a trip through the
 * kitchen and the food shop, and follows the route. When any of these fails, one step out is taken
 * and the round starts again. The checks leave their reason in a shared text, which goes into the
 * failure once patience runs out.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Belongings.h"
#include "Hands.h"
#include "Patch.h"
#include "Session.h"
#include "engine/scene/World.h"
#include "framework/assets/StateController.h"
#include "framework/core/Constants.h"

namespace play {
namespace {

using namespace framework;

constexpr double patienceSeconds = 300;
/// Long enough for a room to load, a camera to arrive, and a dialog to open or close.
constexpr float settlingSeconds = 0.7f;

/// The buttons that lead towards the living room, most pressing first. A daily gift comes after the close
/// button: once one is open, a tap on another only starts its video.
constexpr std::array waysOut{"AdCard/CloseAd",
                             "ConfirmAge",
                             "ConsentForm/Decline",
                             "Collect",
                             "Claim",
                             "MiniGamesQuit/Quit",
                             "MiniGamesGameOver/Quit",
                             "MiniGamesContinueDialog/Cancel",
                             "QuitSwingfall",
                             "StartButton",
                             "Pause",
                             "CloseSwingfall",
                             "LoadMainScene",
                             "StopWorldAnimation",
                             "CloseFoodShop",
                             "Close",
                             "Gift_0",
                             "LoadLivingroom"};

// Several objects can answer to one path; a single visible one is enough.
bool IsShown(std::string_view path) {
    return std::ranges::any_of(ObjectsNamed(path), [](Object* object) { return IsVisible(*object); });
}

/// Finds the way from wherever the game is to the living room, with taps and the back key alone.
class WayHome {
public:
    explicit WayHome(Session& playSession) : session(playSession), hands(playSession) {}

    /// Goes home, and from there taps these objects in turn. It starts again when something comes between.
    void Walk(const std::vector<std::string>& route) {
        // Patience is counted in frames played, not in time on the clock, so a slow machine gets
        // as many tries as a fast one.
        const std::int64_t lastFrame = session.FramesPlayed() + Session::FramesIn(patienceSeconds);
        // The order matters: HudWorks taps only when home is reached, and the route begins only
        // after HudWorks has come back to the living room. A route that breaks off is followed
        // again from its first object. An empty route succeeds at once.
        while (!IsHome() || !HudWorks() || !Follow(route)) {
            // Looked at only after a failed round, so a round that is under way when the time runs
            // out may still succeed.
            if (session.FramesPlayed() > lastFrame) throw Failure("a dead end: " + DescribeDeadEnd());
            StepOut();
            hands.Wait(settlingSeconds);
        }
        ExpectAmountsInRange();
    }

private:
    bool IsHome() {
        // Set before the test, so that the reason is in place if the test fails. Later checks
        // overwrite it.
        obstacle = "the living room is not reached";
        return Constants::currentRoom == ModelReferenceId::LivingroomModel && IsShown("LivingroomModel") &&
               IsShown("MainGameplayUI") && !Constants::dialogActive && !IsShown("AdCard");
    }

    bool HudWorks() {
        // A round trip: living room, kitchen, food shop, kitchen, living room. It stops at the
        // first button that fails and leaves the game there, for StepOut to deal with.
        if (!Opens("LoadKitchen", "KitchenModel") || !Opens("Fridge", "FoodShopUI") ||
            !Opens("CloseFoodShop", "KitchenModel") || !Opens("LoadLivingroom", "LivingroomModel")) {
            return false;
        }
        obstacle = "the pet is missing";
        // A sleeping pet need not be visible.
        return Constants::isSleeping || IsShown("pibbo");
    }

    bool Opens(std::string_view button, std::string_view view) {
        // Tap and Await each set the obstacle, so the message tells a button that could not be
        // tapped from one that was tapped without effect.
        return Tap(button) &&
               Await(fmt::format("{} does not open {}", button, view), [&] { return IsShown(view); });
    }

    bool Follow(const std::vector<std::string>& route) {
        return std::ranges::all_of(route, [this](const std::string& path) { return Tap(path); });
    }

    bool Tap(std::string_view path) {
        // The condition is the tap itself: it is repeated until it succeeds once, and then no
        // more.
        if (!Await(fmt::format("{} cannot be tapped", path), [&] { return hands.TryTap(path); }))
            return false;
        hands.Wait(settlingSeconds);
        return true;
    }

    bool Await(std::string otherwise, const std::function<bool()>& condition) {
        // With 0.7 seconds of waiting after each miss, the sixth and last try comes at least 3.5
        // seconds after the first.
        constexpr int tries = 6;
        obstacle = std::move(otherwise);
        for (int attempt = 0; attempt < tries; ++attempt) {
            if (condition()) return true;
            hands.Wait(settlingSeconds);
        }
        return false;
    }

    /// A button that is tapped in vain must not keep the others and the back key from their turn.
    void StepOut() {
        constexpr int turns = 4;
        // Steps 1, 2 and 3 try the buttons, step 4 goes straight to the back key, and so on. On
        // the other steps the back key is pressed only when no button could be tapped.
        const bool backKeysTurn = ++steps % turns == 0;
        if (backKeysTurn || !TapWayOut()) hands.Do("key back");
    }

    bool TapWayOut() {
        const bool inTutorial = Constants::tutorial || Constants::tutorialFromSettings;
        // During a tutorial, imitating what it shows goes before the buttons, unless a dialog or
        // an ad is in front. If that fails, the buttons are tried after all.
        if (inTutorial && !Constants::dialogActive && !IsShown("AdCard") && hands.TryToImitate()) return true;
        // Stops at the first tap that succeeds, so the order of waysOut is the priority and one
        // step taps at most one button.
        return std::ranges::any_of(waysOut, [this](const char* path) { return hands.TryTap(path); });
    }

    std::string DescribeDeadEnd() const {
        std::vector<std::string> shown;
        for (const auto& view : FindComponents<StateController>()) shown.push_back(view->Owner().name);
        const std::array flags{std::pair{"blockClickOn3DObjects", Constants::blockClickOn3DObjects},
                               std::pair{"blockClickOnUI", Constants::blockClickOnUI},
                               std::pair{"cameraIsMoving", Constants::cameraIsMoving},
                               std::pair{"dialogActive", Constants::dialogActive},
                               std::pair{"fromWorld", Constants::fromWorld},
                               std::pair{"isLevelingUp", Constants::isLevelingUp},
                               std::pair{"isSleeping", Constants::isSleeping},
                               std::pair{"IsUsingFeature", Constants::IsUsingFeature()},
                               std::pair{"tutorial", Constants::tutorial},
                               std::pair{"tutorialFromSettings", Constants::tutorialFromSettings}};
        // Flags that are set join the names of the views in one list, so the message shows only
        // what is in force.
        for (const auto& [name, isSet] : flags) {
            if (isSet) shown.emplace_back(name);
        }
        return fmt::format("{}, in {} with {}", obstacle, World::Current().SceneName(),
                           fmt::join(shown, ", "));
    }

    Session& session;
    Hands hands;
    // The latest reason for not being home, written by the checks before they can fail and read by
    // DescribeDeadEnd.
    std::string obstacle;
    // Runs on through the whole walk; starting it afresh in each round would keep the back key
    // from its turn.
    int steps = 0;
};

void GoHome(Session& session, Arguments& arguments) {
    // All remaining arguments are object paths, and Text consumes one on each pass.
    std::vector<std::string> route;
    while (!arguments.IsEmpty()) route.push_back(arguments.Text());
    WayHome(session).Walk(route);
}

const CommandRegistration home("home [OBJECT...]", When::Playing, GoHome);

}  // namespace
}  // namespace play
