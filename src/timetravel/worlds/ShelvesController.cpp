/*
 * Works out where a world's shelves rest from the screen's shape and slides them between two such
 * places. OnEnable computes both places and puts the shelves outside; after that, the channel or a
 * key leads to SetShelvesState, which runs MoveShelves over several frames. The light rays are
 * told of the same positions and changes through WorldVFXChannels. ShelfPosition uses the same
 * arithmetic for a shelf that is placed once.
 */
#include "timetravel/worlds/ShelvesController.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "timetravel/worlds/WorldVFXChannels.h"

namespace timetravel {
namespace {

constexpr std::string_view moveName = "MoveShelves";
constexpr float moveSeconds = 0.5f;

float ScreenRatio() {
    return Screen::Width() / Screen::Height();
}

/// An x that grows with the width of the screen.
struct EdgePosition {
    float factor;
    float offset;

    float OnThisScreen() const { return ScreenRatio() * factor + offset; }
};

// Both values are for the left shelf; the right one gets them negated. For Egypt_Scene at a ratio
// of 0.5625, `in` is about 0.048 and `out` about 0.082, so the larger x lies further from the
// middle.
struct ShelfTravel {
    EdgePosition in;
    EdgePosition out;
};

ShelfTravel TravelIn(SceneReferenceId scene) {
    using enum SceneReferenceId;
    switch (scene) {
        case Egypt_Scene: return {{0.06366459f, 0.011851553f}, {0.097826086f, 0.026630435f}};
        case Future_Scene:
        case Greece_Scene: return {{0.047515526f, 0.008363354f}, {0.08074534f, 0.015440994f}};
        case Pirate_Scene: return {{0.057453416f, 0.017709939f}, {0.097826086f, 0.026630435f}};
        case Stone_Scene: return {{0.049378883f, 0.014765838f}, {0.070496894f, 0.02822733f}};
        // Both places are the same here, so in other scenes a slide leaves the shelves where they
        // are.
        default: return {{0, -1}, {0, -1}};
    }
}

void SetX(Object& object, float x) {
    const Vec3 position = object.Position();
    object.SetPosition({x, position.y, position.z});
}

/// Puts a single shelf that never moves at the edge of the view.
class ShelfPosition : public Component {
public:
    enum class ShelfType { Left, Right };

    static void Describe(Schema<ShelfPosition>& schema) {
        schema.Field("shelfType", &ShelfPosition::shelfType);
    }

private:
    static constexpr EdgePosition left{0.06614907f, 0.013888199f};

    void OnEnable() override {
        SetX(Owner(), shelfType == ShelfType::Left ? left.OnThisScreen() : -left.OnThisScreen());
    }

    ShelfType shelfType = ShelfType::Left;
};

const ComponentRegistration<ShelvesController> registration;
const ComponentRegistration<ShelfPosition> positionRegistration;

}  // namespace

void PlaceAtBothSides(Object& left, Object& right, float x) {
    SetX(left, x);
    SetX(right, -x);
}

void ShelvesController::Describe(Schema<ShelvesController>& schema) {
    schema.Required("sceneReference", &ShelvesController::sceneReference);
    schema.Required("leftShelf", &ShelvesController::leftShelf);
    schema.Required("rightShelf", &ShelvesController::rightShelf);
}

// The two places must be known before the listener is added, since SetShelvesState moves between
// them.
void ShelvesController::OnEnable() {
    Log::Info("{}", ScreenRatio());
    const ShelfTravel travel = TravelIn(sceneReference);
    endPositionX = travel.in.OnThisScreen();
    startPositionX = travel.out.OnThisScreen();

    PlaceAtBothSides(*leftShelf, *rightShelf, startPositionX);
    WorldVFXChannels::initRayOfLightEvent.Raise(endPositionX);
    setShelvesStateEvent.Add(this, &ShelvesController::SetShelvesState);
}

void ShelvesController::OnUpdate() {
    if (Input::KeyWentUp(Key::P)) SetShelvesState(true);
    if (Input::KeyWentUp(Key::O)) SetShelvesState(false);
}

void ShelvesController::OnDisable() {
    setShelvesStateEvent.Remove(this);
}

void ShelvesController::SetShelvesState(bool in) {
    WorldVFXChannels::setRayOfLightsStateEvent.Raise(in);
    // A slide still under way has to end first, or two sequences would set the same shelves'
    // positions in the same frame.
    Stop(moveName);
    Start(in ? MoveShelves(startPositionX, endPositionX) : MoveShelves(endPositionX, startPositionX),
          moveName);
}

// Progress grows by the frame's share of moveSeconds: a frame of 0.02 seconds adds 0.04, so a
// slide takes about 25 such frames.
Sequence ShelvesController::MoveShelves(float fromX, float toX) {
    float progress = 0;
    while (progress < 1) {
        progress += Time::Delta() / moveSeconds;
        PlaceAtBothSides(*leftShelf, *rightShelf, SmoothStep(fromX, toX, progress));
        co_await NextFrame();
    }
}

}  // namespace timetravel
