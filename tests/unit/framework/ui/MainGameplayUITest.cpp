/*
 * Runs the real HUD template and checks which of its parts are shown as events, static flags and
 * saved preferences change. The fixture first switches off the parts that depend on other
 * features, then activates the HUD. Tests raise the HUD's events or hide and show it again, and
 * then filter a list of paths down to the active ones. Showing it again matters because the flying
 * coins and the tutorial pointers are brought up to date at that moment.
 */
#include "framework/ui/MainGameplayUI.h"

#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "framework/FrameworkTest.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "progression/EconomyChannels.h"
#include "timetravel/timemachine/CandyAndTimeMachineChannels.h"

namespace framework {
namespace {

using testing::ElementsAre;

class MainGameplayUITest : public FrameworkTest {
protected:
    MainGameplayUITest() {
        // What other features hang into the HUD needs their managers.
        for (const char* holder : {"OpenLevelProgressionDialog", "Wallet", "TimeMachineBar", "LivingroomNeed",
                                   "KitchenNeed", "BathroomNeed", "BedroomNeed"}) {
            // Must happen before the HUD is activated below, so that these parts do not start up
            // without their managers. A holder that is not found is skipped.
            if (const Handle<Object> guest = hud.FindDescendant(holder)) guest->SetActive(false);
        }
        hud.SetActive(true);
    }

    void ShowAgain() {
        hud.SetActive(false);
        hud.SetActive(true);
        StepFrames(2);
    }

    // Keeps the given order, so results can be compared as lists. Each path must exist in the HUD,
    // since the lookup is dereferenced unchecked.
    std::vector<std::string> ShownOf(std::vector<std::string> paths) {
        std::erase_if(paths,
                      [this](const std::string& path) { return !hud.FindDescendant(path)->IsActive(); });
        return paths;
    }

    Object& hud = Instantiate("framework/ui/MainGameplayUI");
};

TEST_F(MainGameplayUITest, TheButtonsFollowThePet) {
    const std::vector<std::string> roomParts{"KitchenHolder", "KitchenButton/Highlight",
                                             "BedroomButton/Highlight"};
    MainGameplayUI::activateMainGameplayUIEvent.Raise(ModelReferenceId::BedroomModel);
    MainGameplayUI::activateMainGameplayUIEvent.Raise(ModelReferenceId::KitchenModel);
    EXPECT_THAT(ShownOf(roomParts), ElementsAre("KitchenHolder", "KitchenButton/Highlight"));
    // Egypt takes away the kitchen's holder but leaves the last room's highlight lit.
    MainGameplayUI::activateMainGameplayUIEvent.Raise(ModelReferenceId::Egypt);
    EXPECT_THAT(ShownOf(roomParts), ElementsAre("KitchenButton/Highlight"));

    const std::vector<std::string> buttons{"OpenSettings", "OpenDecorScreen", "MainUICloseButton",
                                           "SleepButton", "OpenMiniGamesList"};
    MainGameplayUI::setMainUIButtonStateEvent.Raise(MainUIButton::Close);
    EXPECT_THAT(ShownOf(buttons), ElementsAre("MainUICloseButton"));
    Constants::inBed = true;
    // The event is raised again because inBed on its own changes nothing on screen; the bed adds
    // the sleep and mini games buttons to the close button.
    MainGameplayUI::setMainUIButtonStateEvent.Raise(MainUIButton::Close);
    EXPECT_THAT(ShownOf(buttons), ElementsAre("MainUICloseButton", "SleepButton", "OpenMiniGamesList"));
    MainGameplayUI::setMainUIButtonStateEvent.Raise(MainUIButton::Settings);
    EXPECT_THAT(ShownOf(buttons), ElementsAre("OpenSettings", "OpenDecorScreen", "OpenMiniGamesList"));
}

TEST_F(MainGameplayUITest, ARoomChangePutsFlyingCoinsAway) {
    Listen(progression::EconomyChannels::incrementValueEvent, "paid");
    const Handle<Object> coin = hud.FindDescendant("FlyingCoin0");
    const Vec3 home = coin->Position();
    MainGameplayUI::rewardUserWithCoinsEvent.Raise();
    // Long enough for the payment of 5 coins to be made while the coin is still in flight, more
    // than 100 above its home.
    RunFor(0.7f);
    EXPECT_THAT(TakeHeard(), ElementsAre("paid Coins 5"));
    EXPECT_TRUE(coin->IsActive() && coin->Position().y > home.y + 100);

    // Hiding the HUD in mid-flight must put the coin back home, or it would stay on screen where
    // it stopped.
    ShowAgain();
    EXPECT_FALSE(coin->IsActive());
    EXPECT_EQ(coin->Position(), home);
}

TEST_F(MainGameplayUITest, AfterTheFirstTripItPointsAtTheBedroomAndThenAtDecorating) {
    const std::vector<std::string> pointers{"BedroomPointer", "DecorPointer"};
    Constants::tutorial_secondTimeMainRoom = true;
    timetravel::CandyAndTimeMachineChannels::mainUIEnabled_tutorial = true;
    ShowAgain();
    EXPECT_THAT(ShownOf(pointers), ElementsAre("BedroomPointer"));

    // A visit to the bedroom and a finished wardrobe tutorial together move the hint on from the
    // bedroom to decorating.
    MainGameplayUI::activateMainGameplayUIEvent.Raise(ModelReferenceId::BedroomModel);
    PlayerPrefs::SetString("WardrobeTutorial", "done");
    ShowAgain();
    EXPECT_THAT(ShownOf(pointers), ElementsAre("DecorPointer"));

    // The decorating hint is shown once: the next showing has no pointer and the tutorial flag is
    // cleared.
    ShowAgain();
    EXPECT_THAT(ShownOf(pointers), ElementsAre());
    EXPECT_FALSE(Constants::tutorial_secondTimeMainRoom);
}

}  // namespace
}  // namespace framework
