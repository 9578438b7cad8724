/*
 * Checks how scene switches, the loading screen and addressable items work together. Each test
 * writes a small catalogue that ties identifiers to the templates A, B, C or Counted, boots the
 * bare game with it and then moves between scenes or activates models and screens. Results are
 * read from the objects that are shown, the percentage text, the events heard and the number of
 * times a counting component was enabled.
 */
#include <gmock/gmock.h>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/assets/AddressableManager.h"
#include "framework/assets/DynamicHelper.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "house/tutorial/TutorialChannels.h"

namespace framework {
namespace {

using enum SceneReferenceId;
using testing::ElementsAre;
using testing::IsEmpty;

/// Asks for its object as early as anything in a scene can, and twice.
class EagerLoader : public DynamicHelper {
    void OnEnable() override {
        // Both calls pass the same cache and number, so the second asks for an item that is
        // already on its way.
        ActivateObject("B", Owner(), cache, 1);
        ActivateObject("B", Owner(), cache, 1);
    }

    // Each loader has its own cache, so the requests of One and Two are kept apart.
    ItemCache cache;
};

class EnableCounter : public Component {
public:
    // Static, as the tests have no handle on the objects made from the template. The fixture sets
    // it back to zero for each test.
    static inline int count = 0;

private:
    void OnEnable() override { ++count; }
};

const ComponentRegistration<EagerLoader> eagerRegistration;
const ComponentRegistration<EnableCounter> counterRegistration;

class LoadingTest : public BareGameTest {
protected:
    LoadingTest() {
        EnableCounter::count = 0;
        content.AddFile("Counted.template.yaml", "{active: false, StateController: , EnableCounter: }");
    }

    // Listens only from here on, so what Boot raised is not heard. No frame runs here; the caller
    // decides how long to play.
    void HeadFor(SceneReferenceId scene) {
        Listen(AddressableManager::itemsLoadedEvent, "loaded");
        SceneManager::Instance()->ActivateScene(scene);
    }
};

TEST_F(LoadingTest, TheLoaderWaitsForTheCountThenFillsUpAndClosesOnce) {
    Boot(
        "models: {PopIt: {adressablePath: A, onSceneStartList: PopIt_Scene}}\n"
        "screens: {PopItUI: B, DecorUI: {adressablePath: C, preloadInScene: PopIt_Scene}}");
    HeadFor(PopIt_Scene);
    // Five seconds are far more than a load takes here, so 50% is where the bar waits and not a
    // value it passes through.
    Play(5);
    EXPECT_EQ(Find("Percent")->Get<Text>()->GetText(), "50%");
    EXPECT_TRUE(IsShown("A"));
    EXPECT_FALSE(IsShown("C"));

    UIManager::Instance()->ActivateUI(UserInterfaceReferenceId::PopItUI);
    // The bar is already full while the event is still to come, which shows that the loader closes
    // a little after the last item.
    Play(1.02f);
    EXPECT_EQ(Find("Percent")->Get<Text>()->GetText(), "100%");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Play(3);
    EXPECT_FALSE(IsShown("Loader"));
    EXPECT_FALSE(AddressableManager::Instance()->addressablesIsLoading);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
}

TEST_F(LoadingTest, ALoadAskedForAsTheSceneWakesIsCountedAndMadeOnce) {
    content.AddFile("Egypt_Scene.scene.yaml", "children: {One: {EagerLoader: }, Two: {EagerLoader: }}");
    Boot("{}");
    HeadFor(Egypt_Scene);
    Play(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    // The catalogue is empty, so nothing is expected at scene start, and yet the loaded event is
    // heard once for what the scene asked for itself.
    EXPECT_EQ(AddressableManager::Instance()->ItemsToLoadOnSceneStart(), 0);
    EXPECT_EQ(Find("One")->ChildCount(), 1);
}

TEST_F(LoadingTest, NeitherAWrongAddressNorAMissingBarKeepsTheLoaderOpen) {
    Boot(
        "models: {PopIt: {adressablePath: Nowhere, onSceneStartList: PopIt_Scene}}\n"
        "screens: {PopItUI: {adressablePath: B, onSceneStartList: PopIt_Scene}}");
    // Fill lies under the loader, which is inactive after Boot, so it is reached through the
    // managers and not with Find, which IsShown uses to tell what is visible.
    Find("Managers")->FindDescendant("Fill")->SetActive(false);
    HeadFor(PopIt_Scene);
    Play(2);
    EXPECT_TRUE(WasLogged("Could not load \"Nowhere\""));
    EXPECT_TRUE(WasLogged("Porgress Fill Image is not active in hierarchy!"));
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    EXPECT_TRUE(IsShown("B"));
}

TEST_F(LoadingTest, ASwitchClearsTheBlocksAndIsNotOvertaken) {
    Boot("{}");
    Constants::dialogActive = Constants::blockClickOnUI = Constants::blockClickOn3DObjects = true;
    HeadFor(WhackGame_Scene);
    // Asked for while the first switch is under way, this one is dropped and not queued: three
    // seconds later WhackGame_Scene is still the active scene.
    SceneManager::Instance()->ActivateScene(PopIt_Scene);
    Play(3);
    EXPECT_EQ(SceneManager::GetActiveSceneReferenceId(), WhackGame_Scene);
    EXPECT_FALSE(Constants::dialogActive || Constants::blockClickOnUI || Constants::blockClickOn3DObjects);
    EXPECT_FALSE(IsShown("Loader"));
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(LoadingTest, OneModelShowsAtATimeAndTheOldOneStaysUntilTheNewOneIsThere) {
    Boot("models: {LivingroomModel: Counted, KitchenModel: B, Sink: Nowhere}");
    const Handle<UIManager> ui = UIManager::Instance();
    ui->ActivateModel(ModelReferenceId::LivingroomModel);
    // Boot enabled the living room's model once, and asking for the same model again enables it a
    // second time.
    EXPECT_EQ(EnableCounter::count, 2);

    // Sink has an address that leads nowhere and Greece is not in the catalogue. Neither may take
    // the living room away, which still shows until the kitchen has loaded.
    ui->ActivateModel(ModelReferenceId::Sink);
    ui->ActivateModel(ModelReferenceId::Greece);
    Play(0.1f);
    ui->ActivateModel(ModelReferenceId::KitchenModel);
    EXPECT_TRUE(IsShown("Counted"));
    Play(0.1f);
    EXPECT_TRUE(IsShown("B"));
    EXPECT_FALSE(IsShown("Counted"));
}

TEST_F(LoadingTest, APetPutToBedIsStillAsleepAfterAMiniGame) {
    Boot("models: {LivingroomModel: A, BedroomModel: B}");
    // The fixture starts in the living room, whose model is A. On the way back from the mini game
    // the sleeping pet brings up the bedroom's B instead.
    Constants::isSleeping = true;
    SwitchTo(WhackGame_Scene);
    SwitchTo(Main_Scene);
    EXPECT_TRUE(Constants::isSleeping);
    EXPECT_TRUE(IsShown("B"));
}

TEST_F(LoadingTest, TheDailyGiftOpensOnceInTheSecondSession) {
    // Set before Boot, as the gift is decided when the main scene starts. The second visit in the
    // same session must not open it again.
    Constants::currentSession = 2;
    Boot("dialogs: {DailyRewardDialog: A}");
    EXPECT_TRUE(IsShown("A"));
    SwitchTo(Main_Scene);
    EXPECT_FALSE(IsShown("A"));
}

TEST_F(LoadingTest, EachReplayOfTheTutorialShowsItsScreenForTheFirstRoomOnly) {
    Boot("screens: {MainTutorialUI: {adressablePath: Counted, preloadInScene: Main_Scene}}");
    Listen(house::TutorialChannels::setTutorialForRoomEvent, "room");
    for (int replay = 1; replay <= 2; ++replay) {
        Constants::tutorial = Constants::tutorialFromSettings = true;
        UIManager::Instance()->LoadMainScene();
        SwitchTo(Main_Scene);
        UIManager::Instance()->LoadRoom(ModelReferenceId::KitchenModel,
                                        UserInterfaceReferenceId::MainGameplayUI);
        // One enable for each replay, so 1 and then 2: moving on to the kitchen raises the room
        // event but does not show the screen again.
        EXPECT_EQ(EnableCounter::count, replay);
        EXPECT_THAT(TakeHeard(), ElementsAre("room LivingroomModel", "room KitchenModel"));
    }
}

}  // namespace
}  // namespace framework
