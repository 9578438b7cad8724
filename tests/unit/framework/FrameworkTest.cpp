/*
 * Gives the framework tests a known start: the static flags and the input feed are reset before a
 * test's body and again after its world has quit. The input helpers feed one event at a time and
 * then step the application, so that frames run between events as they do in play. The bare game
 * adds a handful of tiny scenes and templates instead of the shipped content. Booting it adds the
 * test's catalogue and loads the preloader scene, and each switch then feeds the loader blank
 * items until it closes.
 */
#include "framework/FrameworkTest.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/assets/DataFolder.h"
#include "engine/input/InputFeed.h"
#include "framework/assets/AddressableManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"

namespace framework {
namespace {

// These values are static and outlive a test, so a flag one test sets would otherwise reach the
// next. A new global flag that tests change has to be added to this list.
void ResetGlobalState() {
    InputFeed::Reset();
    for (bool* flag : {&Constants::blockClickOn3DObjects,
                       &Constants::blockClickOnUI,
                       &Constants::cameraIsMoving,
                       &Constants::dialogActive,
                       &Constants::dialogAfterDialog,
                       &Constants::isSleeping,
                       &Constants::inBed,
                       &Constants::inShower,
                       &Constants::inWardrobe,
                       &Constants::onToilet,
                       &Constants::isUsingSink,
                       &Constants::isUsingMixer,
                       &Constants::inFridge,
                       &Constants::fromWorld,
                       &Constants::tutorial,
                       &Constants::tutorialFromSettings,
                       &Constants::tutorial_secondTimeMainRoom,
                       &Constants::bannerIsActive,
                       &Constants::isBored,
                       &Constants::isDirty,
                       &Constants::isHungry,
                       &Constants::isSleepy}) {
        *flag = false;
    }
    Constants::musicEnabled = Constants::soundEnabled = true;
    Constants::currentRoom = ModelReferenceId::LivingroomModel;
    Constants::currentDecorRoom = RoomReferenceID::Livingroom;
    Constants::selectedWorld = WorldRefId::NoWorld;
    Constants::currentSession = 0;
}

// The folder is static, so the bare tests of one process share it until the program ends. Creating
// a directory that already exists is no error, which lets each fixture call this again.
std::string EmptyDataFolder() {
    static const platform::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "content");
    return folder.Path();
}

constexpr const char* managers = R"(
children:
  Managers:
    SceneManager:
    AddressableManager: {loaderObjs: Loader, progressTXT: Percent, fillImage: Fill}
    AudioManager:
    SoundController:
    MusicController:
    UIManager:
    children:
      Loader: {active: false, children: {Percent: {Text: }, Fill: {UiRect: [0, 50]}}}
)";

constexpr const char* loaders = R"(
children:
  Models: {Dynamic3DController: }
  Screens: {Canvas: , Dynamic2DController: {parentObject: .}}
  Dialogs: {Canvas: 100, DynamicDialogController: , children: {Shown: }}
)";

}  // namespace

FrameworkTest::FrameworkTest() : FrameworkTest(FindDataFolder()) {}

FrameworkTest::FrameworkTest(std::string dataFolder) : WorldTest(std::move(dataFolder)) {
    ResetGlobalState();
}

FrameworkTest::~FrameworkTest() {
    // The world quits before the reset, so flags that components change while they shut down are
    // cleared too.
    world.Quit();
    ResetGlobalState();
}

void FrameworkTest::Press(Vec2 position) {
    InputFeed::Press(0, position);
    Application::Step();
}

void FrameworkTest::Move(Vec2 position) {
    InputFeed::Move(0, position);
    Application::Step();
}

void FrameworkTest::Release(Vec2 position) {
    InputFeed::Release(0, position);
    Application::Step();
}

void FrameworkTest::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void FrameworkTest::PressBack() {
    // Both changes of the key are fed before the first frame, unlike a tap, which has a frame
    // between press and release.
    InputFeed::PressKey(Key::Back);
    InputFeed::ReleaseKey(Key::Back);
    Application::Step();
    Application::Step();
}

void FrameworkTest::Play(float seconds) {
    // The time is rounded to whole frames, so zero seconds run none.
    for (int frame = RoundToInt(seconds * Time::framesPerSecond); frame > 0; --frame) Application::Step();
}

BareGameTest::BareGameTest() : FrameworkTest(EmptyDataFolder()) {
    // Saved before Boot starts the managers, so they find it from their first frame.
    device.Preferences().SetString("TutorialComplete", "complete");
    content.AddFile("Preloader_Scene.scene.yaml", managers);
    content.AddFile("Loading_Scene.scene.yaml", "children: {}");
    for (const char* scene : {"Main_Scene", "PopIt_Scene", "WhackGame_Scene"}) {
        content.AddFile(fmt::format("{}.scene.yaml", scene), loaders);
    }
    content.AddFile("audio/SoundContainer.data.yaml", "sounds: []");
    content.AddFile("audio/MusicContainer.data.yaml", "musicTracks: []");
    for (const char* name : {"A", "B", "C", "Blank"}) {
        content.AddFile(fmt::format("{}.template.yaml", name),
                        "{active: false, StateController: , Button: }");
    }
}

void BareGameTest::Boot(std::string_view catalogue) {
    content.AddFile("Test.catalogue.yaml", std::string(catalogue));
    world.LoadScene("Preloader_Scene");
    SwitchTo(SceneReferenceId::Main_Scene);
}

void BareGameTest::SwitchTo(SceneReferenceId scene) {
    if (SceneManager::HasInstance()) SceneManager::Current()->ActivateScene(scene);
    Play(1);
    ASSERT_TRUE(SceneManager::IsActive(scene));

    ItemCache blanks;
    const Handle<AddressableManager> loader = AddressableManager::Current();
    // Asks for as many blanks as the scene waits for, each under its own number: a count of 2
    // loads blanks 0 and 1. The cache lives on through the two seconds below, in which the loads
    // can finish.
    for (int blank = 0; blank < loader->ItemsToLoadOnSceneStart(); ++blank) {
        loader->LoadAddressableItems("Blank", Find("Models"), blanks, blank, nullptr);
    }
    Play(2);
    ASSERT_FALSE(AddressableManager::IsLoaderOpen());
}

}  // namespace framework
