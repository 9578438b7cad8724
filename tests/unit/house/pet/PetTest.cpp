#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "framework/FrameworkTest.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "house/pet/AnimationManager.h"
#include "house/pet/CharacterChannels.h"

namespace house {
namespace {

using enum AnimationsList;
using testing::HasSubstr;

/// The game's own pet, alone in the world.
class PetTest : public FrameworkTest {
protected:
    void SetUp() override { BuildPet(); }

    void BuildPet() {
        if (pet) pet->DestroyNow();
        pet = Build("from: house/pet/Pibbo");
        manager = AnimationManager::_instance;
        StepFrames(1);
    }
    std::string State() const { return std::string(manager->characterAnimator->StateName()); }

    Handle<Object> pet;
    Handle<AnimationManager> manager;
};

TEST_F(PetTest, EachStateNamedAfterAnAnimationHasItsNumber) {
    int named = 0;
    for (const AnimationsList animation : EnumValues<AnimationsList>()) {
        const int id = manager->CurrentAnimationID(animation);
        ASSERT_EQ(manager->GetAnimationByID(id), animation);
        manager->characterAnimator->SetBool("IsWashingTeeth", true);
        manager->characterAnimator->SetBool("IsWaitingForCandy", true);
        manager->PlayInteractiveAnimation(animation);
        StepFrames(1);

        const bool goesByAnotherName =
            animation == TimeMachineEnd || EnumName(animation).starts_with("TimeTra");
        if (State() == "Shrug" || goesByAnotherName) continue;
        EXPECT_THAT(State(), HasSubstr(EnumName(animation)));
        ++named;
    }
    EXPECT_GT(named, 55);
}

TEST_F(PetTest, OneOffsGiveWayToTheIdleAndHeldStatesDoNot) {
    for (const auto& [animation, stateLater] : std::initializer_list<std::pair<AnimationsList, std::string>>{
             {EatingIdle, "IdleStandard"},
             {PhoneIsEmpty, "IdleStandard"},    // has no state
             {WashTeethStart, "IdleStandard"},  // nobody is brushing
             {Character_OpenMouthWaitForFood, "MouthOpenForFood"},
             {ShoweringLoop, "ShoweringLoop"}}) {
        manager->PlayInteractiveAnimation(animation);
        RunFor(5);
        EXPECT_EQ(State(), stateLater) << EnumName(animation);
        EXPECT_EQ(Constants::blockClickOnUI, animation == ShoweringLoop);
    }
}

TEST_F(PetTest, ThePlaceDecidesTheIdleBeforeAnyMood) {
    // Each flag outranks all those before it.
    for (const auto& [flag, state] : std::initializer_list<std::pair<bool*, std::string>>{
             {&Constants::isHungry, "IdleHungry"},
             {&Constants::isDirty, "BathroomIdle"},
             {&Constants::isBored, "IdleBored"},
             {&Constants::isSleepy, "SleepyIdle"},
             {&Constants::inBed, "IdleStandard"},
             {&Constants::onToilet, "BethroomSittingOnToilet"},
             {&Constants::inShower, "WaitngForShower"},
             {&Constants::isSleeping, "SleepingLoop"},
             {&Constants::inWardrobe, "WaitngForShower"}}) {
        *flag = true;
        manager->PlayIdle();
        StepFrames(1);
        EXPECT_EQ(State(), state);
    }
}

TEST_F(PetTest, TheTubsFidgetComesAfterFourLoopsButNotUnderFoamOrInTheTutorial) {
    const auto fidgetsAtFifthLoop = [this] {
        manager->PlayInteractiveAnimation(HeadShake);
        for (int loop = 0; loop < 5; ++loop) manager->PlayIdle();
        return manager->currentAnimation != WaitngForShower;
    };
    Constants::inShower = true;
    EXPECT_TRUE(fidgetsAtFifthLoop());
    Constants::tutorial = true;
    EXPECT_FALSE(fidgetsAtFifthLoop());
    Constants::tutorial = false;
    Object::Create("Bubble", CharacterChannels::foamHolderStatic);
    EXPECT_FALSE(fidgetsAtFifthLoop());
}

TEST_F(PetTest, HalfBrushedTeethShowAllTheirBitsAgainWhenTheCountStartsOver) {
    Object& teeth = Build("children: {Bits: {children: {Bit$i: {repeat: 3}}}}");
    Object& bit = teeth.Child(0).Child(0);
    Constants::isDirty = true;
    CharacterChannels::activateDirtyTeethHolderEvent.Raise(teeth);
    CharacterChannels::removeFoodInTeethEvent.Raise(bit);
    EXPECT_FALSE(bit.IsActive());

    CharacterChannels::activateDirtyTeethHolderEvent.Raise(teeth);
    EXPECT_TRUE(bit.IsActive());
}

TEST_F(PetTest, ANewPetEndsTheSavedTutorialUnlessTheFirstTripIsStillAhead) {
    PlayerPrefs::SetString(SavedKeys::tutorialComplete, "complete");
    for (const bool tripIsAhead : {true, false}) {
        Constants::tutorial = true;
        Constants::secondTimeLivingroomForTutorial = tripIsAhead;
        Constants::worldFinishedCollectCandy = true;
        BuildPet();
        EXPECT_EQ(Constants::tutorial, tripIsAhead);
        EXPECT_FALSE(Constants::worldFinishedCollectCandy);
    }
}

}  // namespace
}  // namespace house
