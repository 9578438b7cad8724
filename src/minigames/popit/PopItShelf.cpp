/*
 * Shows a scrolling shelf of toys and swaps it for one loaded toy at a time. A raycast hit goes to
 * the subclass through ClickedOn3DObject, which may call LoadItem to hide the shelf and fill
 * itemsHolder. ClosePopIt leads back, and the shelf returns after a delay. The flag itemLoaded
 * decides whether the shelf scrolls and whether closing puts a toy away or leaves the scene.
 */
#include "minigames/popit/PopItShelf.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"

namespace minigames {
namespace {

const ComponentRegistration<PopItObject> registration;

constexpr float highestScroll = 0.42f;

Handle<PopItObject> PopItItem(const Object& shelf, int itemId) {
    for (const Handle<PopItObject>& item : shelf.GetAllInChildren<PopItObject>()) {
        if (item->itemId == itemId) return item;
    }
    return nullptr;
}

}  // namespace

void PopItObject::Describe(Schema<PopItObject>& schema) {
    schema.Required("itemId", &PopItObject::itemId);
    schema.Required("addressablePath", &PopItObject::addressablePath);
}

void PopItShelf::Describe(Schema<PopItShelf>& schema) {
    schema.Required("shelf", &PopItShelf::shelf);
    schema.Required("mainCameraRef", &PopItShelf::mainCameraRef);
    schema.Required("target", &PopItShelf::target);
    schema.Required("itemsHolder", &PopItShelf::itemsHolder);
    schema.Field("camScrollSpeed", &PopItShelf::camScrollSpeed);
    schema.Operation("ClosePopIt", &PopItShelf::ClosePopIt);
}

void PopItShelf::ClosePopIt() {
    itemLoaded ? DeleteItem() : UIManager::Instance()->LoadMainScene();
}

void PopItShelf::OnEnable() {
    RaycastFunctions::RegisterRaycasting(this, &PopItShelf::RaycastFunction_OnRaycastHit, mainCameraRef);
    PlaySound(SoundList::Pop_It_Enter);
}

void PopItShelf::OnUpdate() {
    if (const auto navigation = UIManager::Instance())
        navigation->CheckBackButtonPress(this, &PopItShelf::ClosePopIt);
    if (!itemLoaded) Scroll();
}

void PopItShelf::OnDisable() {
    RaycastFunctions::UnregisterRaycasting(this);
}

void PopItShelf::LoadItem(int itemId) {
    const Handle<PopItObject> item = PopItItem(*shelf, itemId);
    if (!item) return;
    itemLoaded = true;
    // Ends a pan in progress. Scroll does not run while a toy is open, so it would miss the
    // lifting of the finger and go on from an old position later.
    movingCamera = false;
    shelf->SetActive(false);
    itemsHolder->SetActive(true);
    ActivateObject(item->addressablePath, itemsHolder, activeItems, itemId);
}

void PopItShelf::RaycastFunction_OnRaycastHit(const RaycastData& data) {
    if (data.raycastHitName && shelf->IsActive() && !RaycastFunctions::IsPointerOnUI()) {
        ClickedOn3DObject(*data.raycastHitName);
    }
}

void PopItShelf::Scroll() {
    if (Input::PointerWentDown()) {
        lastPanPosition = Input::PointerPosition();
        movingCamera = true;
        // Each press starts out as a possible tap, and the first movement below turns it into a
        // scroll.
        disableClick = false;
    }
    if (Input::PointerWentUp()) movingCamera = false;
    if (!movingCamera) return;

    const auto heightOf = [this](Vec2 pointer) {
        return mainCameraRef->ScreenToViewportPoint({pointer, 0}).y;
    };
    // The target moves against the pointer: with a positive speed, going from viewport height 0.4
    // to 0.6 gives -0.2 and lowers it.
    const float moved = heightOf(lastPanPosition) - heightOf(Input::PointerPosition());
    lastPanPosition = Input::PointerPosition();
    const float step = moved * Time::Delta() * camScrollSpeed;
    Vec3 position = target->Position();
    position.y = std::clamp(position.y + step, rules.lowestScroll, highestScroll);
    target->SetPosition(position);
    // Tests the step before clamping, so a drag against either end of the shelf also counts as
    // scrolling and not as a tap.
    if (step != 0) disableClick = true;
}

void PopItShelf::DeleteItem() {
    itemLoaded = false;
    itemsHolder->SetActive(false);
    RemoveItems();
    // Scrolling is possible again at once, but taps are ignored until the shelf is active.
    CallAfter(rules.shelfDelay, [this] { DelayShelfActivation(); });
}

void PopItShelf::RemoveItems() {
    activeItems.Clear();
    for (const Handle<Object>& toy : itemsHolder->Children()) toy->Destroy();
}

void PopItShelf::DelayShelfActivation() {
    // A toy that was still loading when it was closed has arrived by now.
    RemoveItems();
    shelf->SetActive(true);
}

}  // namespace minigames
