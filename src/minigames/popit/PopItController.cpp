#include <charconv>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/physics/Listeners.h"
#include "minigames/popit/PopItShelf.h"

// The flat kind of pop-it, whose dots pop as the finger passes over them.

namespace minigames {
namespace {

Channel<> updatePopedDotsEvent;

/// One dot of a flat toy.
class PopItDot : public Component, public ColliderPointerListener {
public:
    void OnColliderEntered() override {
        if (std::exchange(poped, true)) return;
        PlayPopItAnimation("PopIt");
        updatePopedDotsEvent.Raise();
    }

    void ResetCurrentButton() {
        poped = false;
        PlayPopItAnimation("ResetPopIt");
    }

private:
    void OnUpdate() override {
        if (Input::KeyWentUp(Key::R)) ResetCurrentButton();
    }

    void PlayPopItAnimation(std::string_view triggerName) const {
        Owner().Get<Animator>()->SetTrigger(triggerName);
    }

    bool poped = false;
};

/// The shelf of flat toys. A picture is named "PopItImage_" and its toy's id, and has a child for each dot.
/// Content binds its close button to ClosePopIt.
class PopItController : public PopItShelf {
public:
    PopItController() : PopItShelf({.lowestScroll = -1.15951f, .shelfDelay = 0}) {}

private:
    static constexpr std::string_view picturePrefix = "PopItImage_";
    static constexpr float flipDegreesPerSecond = 300;

    void OnEnable() override {
        PopItShelf::OnEnable();
        updatePopedDotsEvent.Add(this, &PopItController::UpdatePopedDots);
    }

    void OnDisable() override {
        PopItShelf::OnDisable();
        updatePopedDotsEvent.Clear();
    }

    void ClickedOn3DObject(Object& hit) override {
        if (!hit.name.starts_with(picturePrefix)) return;
        int itemId = 0;
        const char* end = hit.name.data() + hit.name.size();
        const auto parsed = std::from_chars(hit.name.data() + picturePrefix.size(), end, itemId);
        if (parsed.ec != std::errc() || parsed.ptr != end) return;

        startingNumberOfDots = hit.ChildCount();
        numberOfDots = startingNumberOfDots;
        LoadItem(itemId);
    }

    void UpdatePopedDots() {
        if (--numberOfDots <= 0) Start(Flip(itemsHolder->Child(0)));
    }

    /// Ends early when the toy is put away.
    Sequence Flip(Handle<Object> toy) {
        co_await Seconds(1);
        bool resetDots = false;
        for (float angle = 0; toy && angle < 180;) {
            angle = std::min(angle + flipDegreesPerSecond * Time::Delta(), 180.0f);
            toy->SetEulerAngles({0, angle, 0});
            if (angle > 90 && !std::exchange(resetDots, true)) ResetItems(*toy);
            co_await NextFrame();
        }
    }

    void ResetItems(const Object& toy) {
        for (const Handle<PopItDot>& dot : toy.GetAllInChildren<PopItDot>()) dot->ResetCurrentButton();
        numberOfDots = startingNumberOfDots;
    }

    /// Still to pop.
    int numberOfDots = 0;
    int startingNumberOfDots = 0;
};

const ComponentRegistration<PopItDot> dotRegistration;
const ComponentRegistration<PopItController> registration;

}  // namespace
}  // namespace minigames
