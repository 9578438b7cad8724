/*
 * Tests the decor catalogue, the loader of decor models and the kitchen parts that hide on
 * request. The catalogue tests read data files from the content, so an id, price or model path
 * edited there can make them fail. The loader tests instead build a small house from three made-up
 * templates and step frames by hand to control when a load finishes. The last test builds two bare
 * parts and raises the kitchen channel.
 */
#include "customization/decor/DecorPrices.h"
#include "customization/loaders/DynamicDecorController.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/FrameworkTest.h"
#include "framework/core/PlayerPrefs.h"
#include "house/kitchen/KitchenChannels.h"
#include "services/config/RemoteConfigController.h"

namespace customization {
namespace {

using Part = EditableAssetReferenceID;
using Rooms = std::vector<RoomDecorRecords::Room>;
using enum RoomReferenceID;

class DecorCatalogueTest : public FrameworkTest {
protected:
    void ExpectLoadable(RoomReferenceID room, Part part, const DecorChoice& choice) const {
        // An offer's id must equal its place in the list; the same number then selects the model
        // path.
        for (int index = 0; index < std::ssize(choice); ++index) {
            SCOPED_TRACE(fmt::format("{} {} {}", EnumName(room), EnumName(part), index));
            EXPECT_EQ(choice[index]->editableAssetID, index);
            EXPECT_TRUE(content.Has(Template::kind, models.ReturnAssetPath({room, part, index})));
        }
    }

    const DecorModelContainer models =
        LoadData<DecorModelContainer>("customization/decor/DecorModelContainer");
    Rooms rooms = LoadData<Rooms>("customization/decor/Decorations");
};

TEST_F(DecorCatalogueTest, EverythingOnSaleCanBeShown) {
    for (auto& room : rooms) {
        for (const auto& model : room.decorModelList) {
            const Part part = model.editableAssetReferenceID;
            ExpectLoadable(room.roomReferenceID, part, room.GetEditableAssetList(part));
        }
    }
    for (auto& room :
         LoadData<std::vector<RoomDecorRecords::CollectionRoom>>("customization/decor/Collections")) {
        // A collection has one list of themes for the room, and each part it names must have a
        // model for every theme in it.
        for (const Part part : room.editableAssetReferenceID)
            ExpectLoadable(room.roomReferenceID, part, room.Themes());
    }
}

TEST_F(DecorCatalogueTest, NoPriceChangesWhenRemoteConfigurationIsRead) {
    const auto allPrices = [this] {
        std::vector<int> prices;
        for (auto& room : rooms) {
            for (const DecorChoice& choice : room.Saved().choices) {
                for (const DecorOffer* offer : choice) prices.push_back(offer->price);
            }
        }
        return prices;
    };
    const std::vector<int> before = allPrices();
    auto record = services::RemoteConfigController().Return_economy_room_decor_shop();
    // With one wall price left in the record, the walls after the first have to keep the price
    // they already had.
    record.living_room.walls.resize(1);
    ApplyDecorPrices(record, rooms);
    EXPECT_EQ(allPrices(), before);
}

TEST_F(DecorCatalogueTest, ShortSavedArraysKeepWhatTheyHoldAndLeaveNoPartEmpty) {
    RoomDecorRecords::Room& room = rooms.front();
    const SavedDecor saved = room.Saved();
    PlayerPrefs::SetString(saved.onceKey, "set");
    // The only active flag is at place 2, and the unlocked flags end at place 1. Wall 2 is still
    // expected to be bought, being the active one, while wall 3 is in neither array. No active
    // flag is left for the stairs, which fall back on variant 0.
    PlayerPrefs::SetBoolArray(saved.activeKey, {false, false, true});
    PlayerPrefs::SetBoolArray(saved.unlockedKey, {true, true});
    saved.Load();

    const DecorChoice walls = room.GetEditableAssetList(Part::Walls);
    EXPECT_EQ(ActiveIdOf(walls), 2);
    EXPECT_TRUE(walls[1]->isBought);
    EXPECT_TRUE(walls[2]->isBought);
    EXPECT_FALSE(walls[3]->isBought);
    EXPECT_EQ(ActiveIdOf(room.GetEditableAssetList(Part::Stairs)), 0);
}

class DecorLoaderTest : public BareGameTest {
protected:
    DecorLoaderTest() {
        // The templates start inactive, so one that is shown was switched on after loading.
        for (const std::string name : {"Plain", "Fancy", "Tiled"}) {
            content.AddFile(name + ".template.yaml", "{active: false, StateController: }");
        }
        Boot("{}");
        // Only the kitchen has a Decor child; its model is expected under that, the living room's
        // directly under LivingroomModel.
        Build(R"(
DynamicDecorController:
  roomModelsHolder: .
  decorModelContainer:
    rooms:
      - roomReferenceID: Livingroom
        decorModelList:
          - editableAssetReferenceID: Walls
            editbaleTypeList: [{editableAssetID: 0, addressablePath: Plain}, {editableAssetID: 1, addressablePath: Fancy}]
      - roomReferenceID: Kitchen
        decorModelList:
          - {editableAssetReferenceID: Walls, editbaleTypeList: [{editableAssetID: 0, addressablePath: Tiled}]}
children:
  LivingroomModel:
  KitchenModel: {children: {Decor: }}
)");
    }

    static void AskForWalls(RoomReferenceID room, int index) {
        DynamicDecorChannels::activate3DModelEvent.Raise({room, Part::Walls, index});
    }
};

TEST_F(DecorLoaderTest, ALateLoadDoesNotShowOverANewerRequest) {
    AskForWalls(Livingroom, 0);
    StepFrames(3);
    // These three requests fall in one frame, so Fancy finishes loading when Plain is wanted
    // again. The child count of 2 shows that asking twice for Fancy made one object.
    AskForWalls(Livingroom, 1);
    AskForWalls(Livingroom, 1);
    AskForWalls(Livingroom, 0);
    StepFrames(3);
    EXPECT_TRUE(IsShown("Plain"));
    EXPECT_FALSE(IsShown("Fancy"));
    EXPECT_EQ(Find("LivingroomModel")->ChildCount(), 2);
}

TEST_F(DecorLoaderTest, WallsStayForAnotherRoomsWallsAndForAVariantThatIsNotListed) {
    AskForWalls(Livingroom, 0);
    AskForWalls(Kitchen, 0);
    StepFrames(3);
    // The living room lists variants 0 and 1, so -1 and 2 miss on either side and must leave Plain
    // up.
    AskForWalls(Livingroom, -1);
    AskForWalls(Livingroom, 2);
    StepFrames(3);
    EXPECT_TRUE(IsShown("Plain"));
    EXPECT_EQ(Find("Tiled")->Parent()->name, "Decor");
}

class RoomDecorItemTest : public FrameworkTest {};

TEST_F(RoomDecorItemTest, AReplacedKitchenPartLeavesTheOthersOutOfTheBlendersWay) {
    constexpr std::string_view part = "{MeshRenderer: none, BoxCollider: 1, RoomDecorItem: }";
    Object& shown = Build(part);
    // This plays the variant that was replaced: it is inactive when the channel is raised, and the
    // shown part must still respond.
    Build(part).SetActive(false);

    house::KitchenChannels::setDecorComponentState.Raise(false);
    EXPECT_FALSE(shown.Get<MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(shown.Get<BoxCollider>()->IsEnabled());
    house::KitchenChannels::setDecorComponentState.Raise(true);
    EXPECT_TRUE(shown.Get<MeshRenderer>()->IsEnabled());
}

}  // namespace
}  // namespace customization
