/*
 * Runs the feeding of the pet: a press picks a food up, each frame moves it with the pointer, and
 * the release feeds it, drops it into the blender or puts it back. A set selectedFoodItem means
 * that a drag is going on. An eaten food first goes through PlateController, which takes it out of
 * the stock and redraws the plates; then the needs change and the taste reaction is started.
 * Constants::isUsingMixer turns the same drag from feeding into filling the blender. Presses,
 * releases and plate moves arrive through the channels joined in OnEnable and left in OnDisable.
 */
#include "house/kitchen/KitchenController.h"

#include "customization/decor/RoomDecorChannels.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Constants.h"
#include "framework/core/NameContains.h"
#include "framework/input/RaycastFunctions.h"
#include "framework/ui/UIManager.h"
#include "house/kitchen/FoodCopy.h"
#include "house/kitchen/KitchenMixer.h"
#include "house/kitchen/PlateController.h"
#include "house/pet/AnimationManager.h"
#include "house/pet/CharacterChannels.h"
#include "house/tutorial/MainTutorialChannels.h"
#include "progression/EnergyManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace house {
namespace {

using progression::EnergyManager;
using progression::FoodCategory;
using progression::FoodItem;
using progression::RoomProgressId;

const ComponentRegistration<KitchenController> registration;

constexpr std::string_view emptyPlateName = "EmptyPlate";
constexpr std::string_view fridgeObjectName = "Fridge";
constexpr std::string_view mixerButtonObjectName = "b_dugme";

/// How far in front of the camera a food is dragged. It also stands in for the mouth's z, so the two
/// distances below only make a disc round the mouth while the camera is level and at z 0.472 to 0.495.
constexpr float dragDepth = 0.2965324f;
constexpr float nearestBite = 0.098f;
constexpr float farthestBite = 0.121f;

constexpr float fullTummy = 99.9f;
constexpr float swallowSeconds = 0.18f;
constexpr float chewSeconds = 1.5f;
// Names the running reaction, so that picking up another food can stop it.
constexpr std::string_view tasting = "FoodTasteTypeEaten";

void Animate(AnimationsList animation) {
    AnimationManager::_instance->PlayInteractiveAnimation(animation);
}

// The caller's counter picks the sound: 0 plays the first, 1 the second, 2 the first again.
void PlayInTurn(int& counter, SoundList first, SoundList second) {
    PlaySound(counter++ % 2 == 0 ? first : second);
}

// Potions are accepted however full the pet is; other foods need a kitchen energy below fullTummy.
bool IsHungry(const FoodItem& food) {
    return food.foodType == FoodCategory::Potions ||
           EnergyManager::Instance()->CurrentEnergy(RoomProgressId::Kitchen) < fullTummy;
}

// The sign picks the call, and the amount is passed on as positive: -5 becomes a decrease of 5.
void Apply(NeedChange change) {
    if (change.amount < 0) {
        EnergyManager::Instance()->DecreaseEnergy(change.need, -change.amount);
    } else {
        EnergyManager::Instance()->IncreaseEnergy(change.need, change.amount);
    }
}

}  // namespace

void KitchenController::FoodDetails::Describe(Schema<FoodDetails>& schema) {
    schema.Required("foodName", &FoodDetails::foodName);
    schema.Field("foodEnergy", &FoodDetails::foodEnergy);
    schema.Required("foodTasteType", &FoodDetails::foodTasteType);
}

void KitchenController::Describe(Schema<KitchenController>& schema) {
    schema.Required("kitchenCameraRef", &KitchenController::kitchenCameraRef);
    schema.Required("plateController", &KitchenController::plateController);
    schema.Required("mixer", &KitchenController::mixer);
    schema.Required("platesMainHolder", &KitchenController::platesMainHolder);
    schema.Required("tutorialPlatesHolder", &KitchenController::tutorialPlatesHolder);
    schema.Required("tutorialFood", &KitchenController::tutorialFood);
    schema.Required("crumbs", &KitchenController::crumbs);
    schema.Required("foodItems", &KitchenController::foodItems);
}

void KitchenController::OnEnable() {
    StopAllSounds();
    foodRCData = services::AnalyticsManager::RemoteConfig().Return_economy_food_shop();

    RaycastFunctions::RegisterUncoveredTaps(this, &KitchenController::ClickedOn3DObject, kitchenCameraRef);
    movePlatesEvent.Add(this, &KitchenController::MoveKitchenPlates);
    checkSelectedItemEvent.Add(this, &KitchenController::CheckSelectedItem);
    checkReleasedItemEvent.Add(this, &KitchenController::CheckReleasedItem);
    setPlatesHolderStateEvent.Add(this, &KitchenController::SetPlatesHolderState);
    refillPlatesEvent.Add(this, &KitchenController::RefillPlates);
    resetKitchenEvent.Add(this, &KitchenController::ReturnToKitchenMain);

    // FillOnceLoaded in PlateController waits for the storage to be loaded, so the plates stay
    // unfilled until this has been done.
    progression::FoodData::LoadFoodStorage();
    customization::RoomDecorChannels::ApplySavedDecor(RoomReferenceID::Kitchen);
    if (Constants::isSleeping) CharacterChannels::characterStateEvent.Raise(false);
    EnergyManager::Instance()->SetAmbientLight(!Constants::isSleeping);
    SetPlatesHolders();
}

void KitchenController::OnDisable() {
    // Ends the drag without the closing mouth or the tutorial's hand pointer. CancelDrag, called
    // by the next line, then finds nothing to do.
    if (selectedFoodItem) PutFoodBack();
    ReturnToKitchenMain();

    RaycastFunctions::UnregisterRaycasting(this);
    movePlatesEvent.Remove(this);
    checkSelectedItemEvent.Remove(this);
    checkReleasedItemEvent.Remove(this);
    setPlatesHolderStateEvent.Remove(this);
    refillPlatesEvent.Remove(this);
    resetKitchenEvent.Remove(this);
}

// The frame in which the pointer goes up still counts as dragging, which leaves the food selected
// for CheckReleasedItem. If neither a hold nor a release is seen, the drag is cancelled.
void KitchenController::OnUpdate() {
    if (Constants::isUsingMixer && !mixer->IsMixingCocktail())
        UIManager::Instance()->CheckBackButtonPress(this, &KitchenController::ReturnToKitchenMain);
    if (!selectedFoodItem) return;
    // Under a dialog the release would never arrive.
    const bool fingerIsGone = !Input::PointerIsHeld() && !Input::PointerWentUp();
    if (Constants::blockClickOn3DObjects || fingerIsGone) {
        CancelDrag();
    } else {
        DraggingItem();
    }
}

void KitchenController::SetPlatesHolders() {
    tutorialPlatesHolder->SetActive(Constants::InTutorial());
    platesMainHolder->SetActive(!Constants::InTutorial());
    if (!Constants::InTutorial()) return;

    tutorialFood->SetActive(true);
    // The hand moves from the kitchen button to the food once the player is in the kitchen.
    if (!Constants::InKitchen()) return;
    MainTutorialChannels::setHandPointerEvent.Raise(false, HandPointerLocation::KitchenClick);
    MainTutorialChannels::setHandPointerEvent.Raise(true, HandPointerLocation::Feeding);
}

void KitchenController::SetPlatesHolderState(bool shown) {
    // Comes before the refill, which does nothing while the holder is hidden.
    platesMainHolder->SetActive(shown);
    RefillPlates();
}

void KitchenController::RefillPlates() {
    if (!platesMainHolder->IsActive()) return;
    // Refilling can hand the food's container to another plate or to the spares, so the drag has
    // to end first.
    CancelDrag();
    progression::FoodData::LoadFoodStorage();
    plateController->InitializeItems();
}

void KitchenController::MoveKitchenPlates(MovePlateDirection direction) {
    CancelDrag();
    PlayInTurn(movePlateSoundCounter, SoundList::Move_Plate_1, SoundList::Move_Plate_2);
    plateController->MovePlate(direction);
}

// Works from any state of the kitchen. The check on isUsingMixer matters, because closing restores
// the camera from a viewpoint that is recorded on opening.
void KitchenController::ReturnToKitchenMain() {
    CancelDrag();
    if (Constants::isUsingMixer) mixer->SetMixerObjectsState(false);
}

void KitchenController::ClickedOn3DObject(const Object& tapped) {
    if (Constants::InTutorial() || mixer->IsMixingCocktail()) return;

    if (NameContains(tapped, mixerButtonObjectName)) {
        // With the view closed, a tap on the button ends here and does nothing.
        if (Constants::isUsingMixer) mixer->StartMixing();
    } else if (NameContains(tapped, fridgeObjectName) || tapped.name == emptyPlateName) {
        Constants::inFridge = true;
        UIManager::Instance()->LoadRoom(ModelReferenceId::FoodShop, UserInterfaceReferenceId::FoodShopUI);
    }
}

// Starts a drag unless one is under way, the blender is running or the plates are turning, which
// is when isSafeToMoveFood is false. The parent's name must contain "Food", as the container's
// name is what later tells which food it is.
void KitchenController::CheckSelectedItem(const Handle<Object>& pressed) {
    if (selectedFoodItem || mixer->IsMixingCocktail() || !isSafeToMoveFood) return;
    if (!pressed || !pressed->Parent() || !NameContains(*pressed->Parent(), "Food")) return;
    if (RaycastFunctions::IsPointerOnUI()) return;

    selectedFoodItem = pressed;
    // Kept relative to the container, so the food returns to its plate wherever that stands.
    foodStartposition = pressed->LocalPosition();
    pressed->Child(0).SetActive(false);
    // A reaction still pending from the last food would otherwise play over the open mouth.
    Stop(tasting);

    PlayInTurn(selectFruitCounter, SoundList::Select_Fruit_1, SoundList::Select_Fruit_2);
    Animate(AnimationsList::Character_OpenMouthWaitForFood);
    if (!Constants::isSleeping) PlaySound(SoundList::Kitchen_EatopenMouth);
    if (Constants::InTutorial())
        MainTutorialChannels::setHandPointerEvent.Raise(false, HandPointerLocation::Feeding);
}

void KitchenController::DraggingItem() {
    selectedFoodItem->SetPosition(
        kitchenCameraRef->ScreenToWorldPoint({Input::PointerPosition(), dragDepth}));
}

void KitchenController::CheckReleasedItem() {
    if (!selectedFoodItem) return;
    // PutFoodBack clears selectedFoodItem, so the branches below need their own reference.
    Object& food = *selectedFoodItem;
    // Moves the food to the release point before its distance from the mouth is measured;
    // otherwise the position of an earlier frame would decide.
    DraggingItem();

    if (Constants::isUsingMixer) {
        // The copy is made while the food is still at the release point. The food itself then goes
        // back hidden, and FoodEaten shows it again through the plates if more are left.
        mixer->PutFoodInMixer(food);
        PutFoodBack();
        food.SetActive(false);
        if (const auto item = FoodOfContainer(food.Parent()->name)) FoodEaten(*item);
    } else if (Constants::isSleeping || !IsFoodAtMouth()) {
        CancelDrag();
    } else if (Constants::InTutorial()) {
        FeedInTutorial();
    } else {
        OfferFood(food);
    }
}

// Drops the food without feeding it, and does nothing when there is no drag, so callers needn't
// check.
void KitchenController::CancelDrag() {
    if (!selectedFoodItem) return;
    PutFoodBack();
    Animate(AnimationsList::Character_CloseMouthForFood);
    if (Constants::InTutorial())
        MainTutorialChannels::repeatHandPointerEvent.Raise(HandPointerLocation::Feeding);
}

// Needs a selected food. It leaves the pet alone, because the reaction differs by caller: a closed
// mouth, a refusal or a bite.
void KitchenController::PutFoodBack() {
    selectedFoodItem->SetLocalPosition(foodStartposition);
    selectedFoodItem->Child(0).SetActive(true);
    selectedFoodItem = nullptr;
}

// The distance includes the food's gap in z from the dragDepth plane, hence the lower limit. With
// a gap of 0.1, a food straight over the mouth measures 0.1 and passes, as does one up to about
// 0.068 to the side, since the root of 0.121² - 0.1² is 0.068. With no gap, a food right over the
// mouth would measure 0 and be refused.
bool KitchenController::IsFoodAtMouth() const {
    const Vec3 mouth = CharacterChannels::characterMouthStatic->Position();
    const float foodDistanceFromMouth =
        glm::distance({mouth.x, mouth.y, dragDepth}, selectedFoodItem->Position());
    return foodDistanceFromMouth >= nearestBite && foodDistanceFromMouth <= farthestBite;
}

void KitchenController::OfferFood(Object& food) {
    const std::optional<FoodItem> item = FoodOfContainer(food.Parent()->name);
    if (item && IsHungry(*item)) {
        // Swallow hides the food and FoodEaten may show it again, so this order matters: reversed,
        // a plate with more of the food would look empty.
        Swallow();
        Log::Info("EAT");
        FoodEaten(*item);
    } else {
        PutFoodBack();
        Animate(AnimationsList::NotHungry);
        PlaySound(SoundList::CharacterAnimation_EatingNegative);
    }
}

// Feeds the pet without FoodEaten, so the inventory stays as it was and no taste reaction follows.
// The needs are set so that being dirty is the one left, which leads on to the bathroom.
void KitchenController::FeedInTutorial() {
    Constants::isBored = Constants::isSleepy = Constants::isHungry = false;
    Constants::isDirty = true;
    Swallow();
    Apply({RoomProgressId::Kitchen, EnergyManager::full});

    MainTutorialChannels::activateMainTutorialUIWithExceptionEvent.Raise(ModelReferenceId::KitchenModel,
                                                                         ModelReferenceId::BathroomModel);
    MainTutorialChannels::setHandPointerEvent.Raise(true, HandPointerLocation::BathroomClick);
    services::AnalyticsManager::Instance()->LogFTUEEvent("ftu1_006_kitchen_full");
}

// A copy plays the bite, because the real food has to return to its container at once, ready to be
// served again. The copy lives for as long as its flight to the mouth, 0.18 seconds. Needs a
// selected food and leaves none.
void KitchenController::Swallow() {
    Object& food = *selectedFoodItem;
    const Vec3 mouth = CharacterChannels::characterMouthStatic->Position();
    Object& morsel = CopyFood(food, &Owner());
    Tween::Move(&morsel, mouth, swallowSeconds);
    Tween::Scale(&morsel, 0.3f, swallowSeconds).WithEase(Ease::InQuad);
    morsel.DestroyAfter(swallowSeconds);
    crumbs->Owner().SetPosition(mouth);
    crumbs->Play();

    // The plates show it again if there are more of its kind.
    PutFoodBack();
    food.SetActive(false);

    AnimationManager::_instance->characterAnimator->SetTrigger("Eat");
    Animate(AnimationsList::EatingIdle);
    PlaySound(SoundList::Kitchen_Eating);
}

// Stops short if the inventory held none of that food, so nothing is gained from it. A food that
// goes into the blender is used up too, but feeds nobody.
void KitchenController::FoodEaten(const FoodItem& food) {
    if (!plateController->FoodEaten(food)) return;
    // Both lookups throw when the data has no entry for that category or number.
    const FoodDetails& details = foodItems->at(static_cast<size_t>(food.foodType)).at(food.foodNumber);
    Log::Info("Food eaten - {}, energy added - {}", details.foodName, details.foodEnergy);
    if (Constants::isUsingMixer) return;

    for (const NeedChange change : EffectOf(food, foodRCData, details.foodEnergy)) Apply(change);
    Start(FoodTasteTypeEaten(details.foodTasteType), tasting);
}

Sequence KitchenController::FoodTasteTypeEaten(FoodTasteType taste) {
    co_await Seconds(chewSeconds);
    // The blender may have been opened during the wait, and the reaction belongs to the main view.
    if (Constants::isUsingMixer) co_return;
    switch (taste) {
        case FoodTasteType::Sweets:
            Animate(AnimationsList::AfterEatingSweets);
            PlaySound(SoundList::CharacterAnimation_Applause);
            break;
        case FoodTasteType::Sour: Animate(AnimationsList::AfterEatingSour); break;
        case FoodTasteType::Hot: Animate(AnimationsList::AfterEatingHot); break;
    }
}

}  // namespace house
