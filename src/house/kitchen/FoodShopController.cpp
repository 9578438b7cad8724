/*
 * Runs the fridge shop from opening to closing. Enabling it subscribes to input, sets up the items
 * from the remote config and puts the camera at the first shelf. A tap leads to BuyFood, which
 * either charges coins or shows a video. Both ways end in InstantiateFood, which saves the food
 * first and then tosses a copy into the cart. Swipes change currentlyActiveShelf, the index that
 * item lookup, purchases and the camera position all depend on.
 */
#include "house/kitchen/FoodShopController.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/input/SwipeDetector.h"
#include "framework/scenes/CameraGlide.h"
#include "framework/scenes/ObjectAnimations.h"
#include "house/kitchen/FoodRoute.h"
#include "house/kitchen/FoodRules.h"
#include "house/kitchen/FoodShopItem.h"
#include "house/kitchen/FoodShopUI.h"
#include "house/pet/CharacterChannels.h"
#include "progression/EnergyManager.h"
#include "progression/Spending.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAds.h"
#include "services/analytics/AnalyticsManager.h"

namespace house {
namespace {

using progression::EnergyManager;
using progression::FoodData;
using services::AdsManager;
using services::AnalyticsManager;
using services::GameAds;

const ComponentRegistration<FoodShopController> registration;

constexpr float firstShelfX = -0.002904f;
constexpr float glideSeconds = 0.3f;

/// The cart stays put for this long after a purchase, to catch the food.
constexpr float swipeLockSeconds = 1;
// Names the running sequence that serves as the swipe lock: while it runs, SwipeCamera refuses to
// move.
constexpr std::string_view blockSwipe = "BlockSwipe";

/// With every tenth food in the cart, five stop moving.
constexpr int settleEvery = 10;
constexpr int settleCount = 5;
/// More would be too much to draw, so the oldest make way. The inventory has them all.
constexpr int cartCapacity = 12;

constexpr std::array pickUpSounds{SoundList::Fruit_PickUp_1, SoundList::Fruit_PickUp_2,
                                  SoundList::Fruit_PickUp_3};

// Does nothing but last for the given time. Whether it is still running is what counts.
Sequence Pass(float seconds) {
    co_await Seconds(seconds);
}

}  // namespace

void FoodShopController::Food::Describe(Schema<Food>& schema) {
    schema.Required("category", &Food::category);
    schema.Required("shelf", &Food::shelf);
}

void FoodShopController::Describe(Schema<FoodShopController>& schema) {
    schema.Required("foodType", &FoodShopController::foodType);
    schema.Field("moveDifference", &FoodShopController::moveDifference);
    schema.Required("foodCamera", &FoodShopController::foodCamera);
    schema.Required("boughtFoodHolder", &FoodShopController::boughtFoodHolder);
    schema.Required("foodRoute", &FoodShopController::foodRoute);
    schema.Operation("UnlockAllFood", &FoodShopController::UnlockAllFood);
    schema.Operation("TestFoodBuying", &FoodShopController::TestFoodBuying);
}

void FoodShopController::OnEnable() {
    animateFoodPlateEvent.Add(this, &FoodShopController::AnimateFoodPlate);
    swipeFoodCategoryEvent.Add(this, &FoodShopController::SwipeCamera);
    videoForFoodWatchedEvent.Add(this, &FoodShopController::VideoWatchedRewardUser);
    // Only swipes from the detector are held back by an open dialog. Those from
    // swipeFoodCategoryEvent go straight to SwipeCamera.
    SwipeDetector::OnSwipe.Add(this, [this](const SwipeData& swipe) {
        if (!Constants::dialogActive) SwipeCamera(swipe.direction);
    });
    RaycastFunctions::RegisterUncoveredTaps(this, &FoodShopController::ClickedOn3DObject,
                                            foodCamera->GetInChildren<Camera>());

    CharacterChannels::characterStateEvent.Raise(false);
    AdsManager::Instance()->LoadAd(GameAds::RewardedFoodItem());
    SetFoodShopItems();
    // Has to be reset before RigPosition is called, which works out the camera's place from it.
    // Otherwise the shop would reopen at the shelf last seen.
    currentlyActiveShelf = 0;
    boughtFoodCounter = 0;
    foodCamera->SetPosition(RigPosition());
    PlaySound(SoundList::Fridge_Open);
    if (Constants::isSleeping) EnergyManager::Instance()->SetAmbientLight(true);
}

// Drops every subscription made in OnEnable, so that no tap, swipe or video reward reaches the
// shop once it is closed.
void FoodShopController::OnDisable() {
    animateFoodPlateEvent.Remove(this);
    swipeFoodCategoryEvent.Remove(this);
    videoForFoodWatchedEvent.Remove(this);
    SwipeDetector::OnSwipe.Remove(this);
    RaycastFunctions::UnregisterRaycasting(this);

    Constants::inFridge = false;
    // With the mixer in use, the event that OnEnable raised with false is not reversed here.
    if (!Constants::isUsingMixer) CharacterChannels::characterStateEvent.Raise(true);
    foodRoute->ClearFoodStorageOnClose();
    // The manager may already be gone when the scene is torn down, so it is asked for only if it
    // exists.
    if (Constants::isSleeping && EnergyManager::HasInstance())
        EnergyManager::Instance()->SetAmbientLight(false);
}

void FoodShopController::SetFoodShopItems() {
    // This local copy must outlive the loops, because FindRecord returns pointers into its arrays.
    const FoodRecords foodRCData = AnalyticsManager::RemoteConfig().Return_economy_food_shop();
    for (const Food& food : foodType) {
        const std::vector<Handle<FoodShopItem>> items = food.shelf->GetAllInChildren<FoodShopItem>();
        const int count = static_cast<int>(items.size());
        // Drawn once per shelf whenever the shop opens, so the food that a video pays for can
        // differ between visits.
        const int videoFood = Random::Range(0, count);
        for (int index = 0; index < count; ++index) {
            // An item's place among the shelf's children is also its food number, so reordering
            // the children would give them each other's prices and levels.
            const auto* record = FindRecord({food.category, index}, foodRCData);
            if (record) {
                items[index]->SetFoodItemState(index == videoFood, record->level_unlocked,
                                               record->item_price);
            } else {
                items[index]->SetFoodItemState(index == videoFood);
            }
        }
    }
}

// Searches the shelf afresh on each call, so an index refers to whichever shelf is active at that
// moment. An index out of range gives none, which the callers use as a check or as the end of a
// loop.
Handle<FoodShopItem> FoodShopController::ItemAt(int index) const {
    const auto items = foodType.at(currentlyActiveShelf).shelf->GetAllInChildren<FoodShopItem>();
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void FoodShopController::AnimateFoodPlate(bool state, int index) {
    if (const Handle<FoodShopItem> item = ItemAt(index)) item->AnimatePlate(state);
}

void FoodShopController::ClickedOn3DObject(const Object& tapped) {
    // Ends at the first index without an item, so the shelf's length need not be known. Tapped
    // objects that are no shop item match nothing and are ignored.
    for (int index = 0; const Handle<FoodShopItem> item = ItemAt(index); ++index) {
        if (&item->Owner() == &tapped) BuyFood(index);
    }
}

// The index must belong to an item on the active shelf, since the result of the lookup is used
// unchecked. The tap handler guarantees this by passing only indices that it has just found.
void FoodShopController::BuyFood(int index) {
    const Handle<FoodShopItem> item = ItemAt(index);
    if (Constants::cameraIsMoving || item->IsLocked()) return;
    // Stopping the old lock first makes the time count from the latest tap: a second one after 0.6
    // seconds keeps swipes blocked until 1.6. The lock also starts when the payment then fails.
    Stop(blockSwipe);
    Start(Pass(swipeLockSeconds), blockSwipe);

    if (item->IsVideoItem()) {
        // The event for a watched video carries no arguments, so the index is kept here for
        // VideoWatchedRewardUser.
        selectedFoodIndex_videoRef = index;
        progression::ShowVideoIfOnline(GameAds::RewardedFoodItem());
    } else if (progression::PayOrOpenShop(CurrencyType::Coins, item->Price(),
                                          services::SpendPlacementTypeForLog::kitchen, item->FoodName())) {
        InstantiateFood(index);
    }
}

// Gives the food without charging for it, so callers must have settled payment beforehand. Coins,
// video rewards and the test operation all come through here.
void FoodShopController::InstantiateFood(int index) {
    const Handle<FoodShopItem> item = ItemAt(index);
    if (!item) return;
    FoodBought(1, index);
    // This counter is not reset on opening, so the three sounds keep taking turns across visits.
    PlaySound(pickUpSounds[pickUpSoundCounter++ % pickUpSounds.size()]);
    item->Toss(*boughtFoodHolder);
    // Counted up before the test, so this happens at the 10th and 20th food, not at the first.
    if (++boughtFoodCounter % settleEvery == 0) SettleOldestFoods();
    // Each call adds one food, so taking out one is enough to keep a cart that was within the
    // limit there: a 13th child makes child 0 go.
    if (boughtFoodHolder->ChildCount() > cartCapacity) boughtFoodHolder->Child(0).Destroy();
}

void FoodShopController::FoodBought(int amount, int index) {
    // The category comes from the active shelf, so the index must be one on that shelf.
    FoodData::Add(foodType.at(currentlyActiveShelf).category, index, amount);
    FoodData::SaveFoodStorage();
}

void FoodShopController::UnlockAllFood() {
    for (const Handle<FoodShopItem>& item : Owner().GetAllInChildren<FoodShopItem>()) item->Unlock();
}

void FoodShopController::TestFoodBuying(int index) {
    const Handle<FoodShopItem> item = ItemAt(index);
    if (item && !item->IsLocked() && !Constants::cameraIsMoving) InstantiateFood(index);
}

void FoodShopController::SettleOldestFoods() const {
    int settled = 0;
    for (const Handle<Rigidbody>& body : boughtFoodHolder->GetAllInChildren<Rigidbody>()) {
        // Bodies settled earlier are skipped and not counted, so each call gets on to the next
        // five that still move.
        if (!body->IsEnabled()) continue;
        body->SetEnabled(false);
        if (++settled == settleCount) return;
    }
}

void FoodShopController::SwipeCamera(SwipeDirection direction) {
    if (Constants::cameraIsMoving || IsRunning(blockSwipe)) return;
    if (direction != SwipeDirection::Left && direction != SwipeDirection::Right) return;

    const int maxNumberOfShelfs = static_cast<int>(foodType.size()) - 1;
    // A swipe to the left goes on to the next shelf, and one to the right goes back.
    const int shelf = currentlyActiveShelf + (direction == SwipeDirection::Left ? 1 : -1);
    // The row does not wrap around: at either end, a swipe outwards is ignored.
    if (shelf < 0 || shelf > maxNumberOfShelfs) return;

    // Must be set before MoveCamera starts, as the goal of the glide is computed from it.
    currentlyActiveShelf = shelf;
    FoodShopUI::setArrowStateEvent.Raise(FoodShopArrows::Left, shelf > 0);
    FoodShopUI::setArrowStateEvent.Raise(FoodShopArrows::Right, shelf < maxNumberOfShelfs);
    Start(MoveCamera(direction));
}

// Starts the cart's movement, waits for the glide to finish and then ends the movement with the
// same side. Only the position of the viewpoint is replaced, so the camera keeps the rest of its
// view.
Sequence FoodShopController::MoveCamera(SwipeDirection direction) {
    const int side = direction == SwipeDirection::Right ? 1 : -1;
    Viewpoint goal = Viewpoint::Of(*foodCamera);
    goal.position = RigPosition();

    ObjectAnimations::MoveFoodCartAnimation(CartAnimator(), true, side);
    co_await CameraGlide({{foodCamera, goal}}, glideSeconds);
    ObjectAnimations::MoveFoodCartAnimation(CartAnimator(), false, side);
}

Vec3 FoodShopController::RigPosition() const {
    Vec3 position = foodCamera->Position();
    // Shelves follow one another towards -x. With the default spacing, shelf 2 is at -0.002904 -
    // 0.415 * 2 = -0.832904. Height and depth stay as they are.
    position.x = firstShelfX - moveDifference * static_cast<float>(currentlyActiveShelf);
    return position;
}

Animator& FoodShopController::CartAnimator() const {
    return *foodCamera->Child(0).Child(0).Get<Animator>();
}

}  // namespace house
