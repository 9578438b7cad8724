/*
 * Tests what a pet wears after items are bought, chosen and loaded again, using a catalogue and a
 * mannequin from the content. Buy dresses the pet, a second MakePet rebuilds it from what was
 * saved, and Worn lists the active objects under Outfit for comparison. Layer 1 of the animator
 * tells whether the antenna is hidden, which it is at full weight.
 */
#include "customization/dressup/DressUpController.h"

#include <set>

#include "engine/animation/Animator.h"
#include "framework/FrameworkTest.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"

namespace customization {
namespace {

using enum CategoryType;
using Names = std::vector<std::string>;

class DressUpControllerTest : public FrameworkTest {
protected:
    void MakePet() {
        // The old pet goes before the new one is built, so the new one has only the saved choices
        // to dress from.
        if (pet) pet->DestroyNow();
        pet = Build(R"(
            DressUpController: {dressUpList: customization/dressup/Catalogue, dressedPet: Outfit}
            children: {Body: {from: customization/dressup/Mannequin}})");
        controller = pet->Get<DressUpController>();
    }

    void Buy(CategoryType category) {
        // Item 0 is the bare look, so 1 is the first real item. It is marked as bought before it
        // is made active.
        controller->SetItemBought(category, 1);
        controller->SetActiveElement(category, 1);
        controller->SetActiveDataForCategory(category);
    }

    /// In the alphabet's order, and without the plain teeth.
    Names Worn() const {
        std::set<std::string> names;
        for (const Handle<Object>& item : pet->FindDescendant("Outfit")->Children()) {
            if (item->IsActive() && item->name != "Plain") names.insert(item->name);
        }
        return {names.begin(), names.end()};
    }

    bool AntennaIsHidden() const { return pet->GetInChildren<Animator>()->LayerWeight(1) == 1; }

    Handle<Object> pet;
    Handle<DressUpController> controller;
};

TEST_F(DressUpControllerTest, WhatIsChosenLaterTakesOffWhatItExcludes) {
    struct Case {
        std::vector<CategoryType> chosen;
        Names worn;
        bool antennaIsHidden;
    };
    // Order matters: a wig after a hat replaces the hat, and a ring after a wig removes the wig,
    // which brings the antenna back. The costume takes off ring and moustache but not the teeth,
    // and a ring chosen after it does not show.
    const Case cases[] = {
        {{Head, Glasses}, {"PartyHat", "RoundGlasses"}, true},
        {{Head, Wigs}, {"Curls"}, true},
        {{Wigs, Ring}, {"GoldRing"}, false},
        {{Ring, Mustaches, Teeth, Costume}, {"GoldTeeth", "Sailor"}, true},
        {{Costume, Ring}, {"Sailor"}, true},
        {{Costume, Skin}, {}, false},
    };
    for (const Case& test : cases) {
        PlayerPrefs::DeleteAll();
        MakePet();
        for (const CategoryType category : test.chosen) Buy(category);
        // Building the pet again proves that the exclusions were saved, not just shown.
        MakePet();
        EXPECT_EQ(Worn(), test.worn);
        EXPECT_EQ(AntennaIsHidden(), test.antennaIsHidden) << testing::PrintToString(test.worn);
    }
}

TEST_F(DressUpControllerTest, TheAntennaStaysUnderItsHatWhenThePetIsShownAgain) {
    MakePet();
    Buy(Head);
    pet->Child(0).SetActive(false);
    pet->Child(0).SetActive(true);
    EXPECT_TRUE(AntennaIsHidden());
}

TEST_F(DressUpControllerTest, OnlyTheMirrorsItemsStayOnForWashing) {
    MakePet();
    for (const CategoryType category : {Ring, Mustaches, Head, Shoes}) Buy(category);
    Constants::isUsingSink = true;
    // The sink flag is set after dressing, so the outfit must be worked out again before it
    // counts.
    controller->GetActiveData();
    EXPECT_EQ(Worn(), (Names{"GoldRing", "Handlebar"}));
    EXPECT_FALSE(AntennaIsHidden());
}

TEST_F(DressUpControllerTest, AWorldHasItsOwnCostumeAndIgnoresTheChannels) {
    Constants::selectedWorld = WorldRefId::Egypt;
    MakePet();
    DressUpChannels::equipPijamasEvent.Raise(true);
    EXPECT_EQ(Worn(), Names{"Pharaoh"});
}

TEST_F(DressUpControllerTest, ADamagedSaveLosesNothingElse) {
    MakePet();
    Buy(Shoes);
    PlayerPrefs::SetString("BoughtDressUpItems0", "damaged");
    // 999 is no item of the list, so the head falls back on the bare look, while the shoes stay
    // on.
    PlayerPrefs::SetInt("DressUpItemActiveHead", 999);
    MakePet();
    EXPECT_EQ(Worn(), Names{"Sneakers"});

    controller->SetPrevAndNextIndex(Head);
    // The index counts from one: the bare look at place 0 gives 1, the sneakers at place 1 give 2.
    EXPECT_EQ(DressUpChannels::staticCurrentIndex, 1) << "The bare look is still owned.";
    controller->SetPrevAndNextIndex(Shoes);
    EXPECT_EQ(DressUpChannels::staticCurrentIndex, 2);
}

TEST(DressUpCategoryTest, TheCarouselWrapsRoundAndPassesOverSkippedItems) {
    DressUpCatalogue::DressUpCategory category{.categoryType = Head,
                                               .dressUpItems = std::vector<DressUpItem>(4)};
    // With item 3 skipped, a step forward from 2 wraps to 0, and a step back from 0 passes 3 and
    // stops at 2.
    category.Item(3).skipItem = true;
    EXPECT_EQ(category.Neighbor(1, 1), 2);
    EXPECT_EQ(category.Neighbor(2, 1), 0);
    EXPECT_EQ(category.Neighbor(0, -1), 2);
}

}  // namespace
}  // namespace customization
