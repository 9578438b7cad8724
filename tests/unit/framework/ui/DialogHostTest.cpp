/*
 * Opens and closes dialogs through UIManager while the test advances time by hand, then checks
 * what is on screen, which blocking flags are set and which callbacks ran. The boot settings tie
 * dialog ids to the objects A, B and C, and one id to something that cannot be loaded. Callbacks
 * and taps write words into one shared record, so both their order and their number can be
 * compared. A delayed close takes half a second, and the waiting times are chosen around that.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "framework/FrameworkTest.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"

namespace framework {
namespace {

using enum DialogDeactivation;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr DialogReferenceId a = DialogReferenceId::ShopDialog;
constexpr DialogReferenceId b = DialogReferenceId::LevelUpDialog;
// Listed in the boot settings, but under a name that cannot be loaded; the id after it is not
// listed at all.
constexpr DialogReferenceId broken = DialogReferenceId::RewardsDialog;
constexpr DialogReferenceId unlisted = DialogReferenceId::ToTiredDialog;

// Asks for the back key on each update while enabled, so several of these compete and UIManager
// has to pick one.
class BackKeyAsker : public Component {
public:
    std::function<void()> action;

private:
    void OnUpdate() override { UIManager::Instance()->CheckBackButtonPress(this, action); }
};

class DialogHostTest : public BareGameTest {
protected:
    void SetUp() override {
        Boot("dialogs: {ShopDialog: A, LevelUpDialog: B, QuitGameDialog: C, RewardsDialog: Nowhere}");
        ui = UIManager::Instance();
    }

    void Open(DialogReferenceId dialog) {
        ui->ActivateDialog(dialog);
        Play(0.05f);
    }

    // The word is captured by value, because the callback may run after the caller's string is
    // gone.
    UIManager::Action Note(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }

    // Also false when the two flags differ, as they do while a dialog is closing.
    static bool BothFlagsAre(bool value) {
        return Constants::dialogActive == value && Constants::blockClickOn3DObjects == value;
    }

    Handle<UIManager> ui;
};

TEST_F(DialogHostTest, AClosingDialogStaysHalfASecondButTakesNoTapsAndNoSecondClose) {
    Open(a);
    Find("A")->Get<Button>()->clickedEvent.Add(&listener, Note("tap"));
    Tap({540, 960});
    EXPECT_THAT(TakeHeard(), ElementsAre("tap"));

    ui->DeactivateDialog(a, WithDelay, Note("paid"));
    // This tap and the second close both fall into the closing half second, so neither may leave a
    // word.
    Tap({540, 960});
    ui->DeactivateDialog(a, Instant, Note("paid again"));
    Play(0.4f);
    EXPECT_TRUE(IsShown("A") && Constants::blockClickOn3DObjects && !Constants::dialogActive);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Play(0.2f);
    EXPECT_FALSE(IsShown("A"));
    EXPECT_TRUE(BothFlagsAre(false));
    EXPECT_THAT(TakeHeard(), ElementsAre("paid"));

    Open(a);
    Tap({540, 960});
    EXPECT_THAT(TakeHeard(), ElementsAre("tap"));
}

TEST_F(DialogHostTest, ADialogReopenedWhileItClosesOrByItsOwnActionStaysOpen) {
    Open(a);
    ui->DeactivateDialog(a, WithDelay, Note("paid"));
    Play(0.2f);
    // Reopened 0.2 seconds into the closing: the pending end must not hide the dialog, yet that
    // close still runs its callback once.
    Open(a);
    Play(1);
    EXPECT_TRUE(IsShown("A") && BothFlagsAre(true));
    EXPECT_THAT(TakeHeard(), ElementsAre("paid"));

    ui->DeactivateDialog(a, WithDelay, [this] { ui->ActivateDialog(a); });
    Play(1);
    EXPECT_TRUE(IsShown("A") && BothFlagsAre(true));
}

TEST_F(DialogHostTest, ClosingOneDialogLeavesAnotherInCharge) {
    Open(a);
    ui->DeactivateDialog(a, WithDelay);
    // B opens while A is still closing, so the end of A must not clear the flags that B now needs.
    Open(b);
    Play(1);
    EXPECT_TRUE(IsShown("B") && !IsShown("A") && BothFlagsAre(true));

    ui->DeactivateDialog(unlisted, Instant);
    EXPECT_TRUE(IsShown("B") && BothFlagsAre(true));
}

TEST_F(DialogHostTest, ADialogThatCannotBeShownLeavesThingsAsTheyWere) {
    // The first round shows that a failed opening sets no flags, the second that it does not clear
    // those of A.
    for (const bool anotherIsOpen : {false, true}) {
        if (anotherIsOpen) Open(a);
        for (const DialogReferenceId dialog : {broken, unlisted}) {
            Open(dialog);
            EXPECT_TRUE(BothFlagsAre(anotherIsOpen));
        }
    }
    EXPECT_TRUE(WasLogged("Could not load \"Nowhere\""));
    EXPECT_TRUE(WasLogged("No catalogue lists ToTiredDialog"));
    ui->DeactivateDialog(a, Instant);
    EXPECT_TRUE(BothFlagsAre(false));
}

TEST_F(DialogHostTest, ADialogClosedBeforeItHasLoadedNeverAppears) {
    ui->ActivateDialog(a);
    ui->DeactivateDialog(a, Instant);
    Play(1);
    EXPECT_TRUE(!IsShown("A") && BothFlagsAre(false));
}

TEST_F(DialogHostTest, AFollowUpOpensOnceAfterAPause) {
    Open(a);
    Constants::dialogAfterDialog = true;
    Constants::dialogAfterDialogReferenceId = b;
    ui->DeactivateDialog(a, Instant);
    // The follow-up appears between 0.55 and 0.7 seconds after the close. It also uses up the
    // request, or B would return after its own closing.
    Play(0.55f);
    EXPECT_FALSE(IsShown("B"));
    Play(0.15f);
    EXPECT_TRUE(IsShown("B"));
    ui->DeactivateDialog(b, Instant);
    Play(1);
    EXPECT_FALSE(IsShown("B"));
}

TEST_F(DialogHostTest, OnePressOfTheBackKeyReachesOnlyTheTopmostThing) {
    auto& room = Object::Create("Room").Add<BackKeyAsker>();
    auto& screen = Object::Create("Screen", Find("Screens")).Add<BackKeyAsker>();
    room.action = Note("room");
    screen.action = Note("screen");
    Open(a);
    Find("A")->Add<BackKeyAsker>().action = [this] { ui->DeactivateDialog(a, WithDelay, Note("dialog")); };

    PressBack();
    // This one falls into the dialog's closing.
    PressBack();
    Play(1);
    // The dialog is gone, so the screen is next in line, and the room once the screen is disabled.
    // Four presses give three words, because the closing swallowed the second.
    PressBack();
    screen.SetEnabled(false);
    PressBack();
    room.SetEnabled(false);
    EXPECT_THAT(TakeHeard(), ElementsAre("dialog", "screen", "room"));

    // With no asker left, a press opens the quit dialog, except in the shower.
    Constants::inShower = true;
    PressBack();
    EXPECT_FALSE(IsShown("C"));
    Constants::inShower = false;
    PressBack();
    EXPECT_TRUE(IsShown("C"));
}

}  // namespace
}  // namespace framework
