/*
 * Measures how far the pointer has moved since the press and raises OnSwipe with a direction once
 * the stroke is long enough. OnUpdate feeds positions from touches and from the pointer into
 * DetectSwipe, which checks the length and picks the axis. A press resets both positions and
 * restarts a timed window, and cancelSwipe drops strokes once that window has run out.
 */
#include "framework/input/SwipeDetector.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "framework/assets/AddressableManager.h"
#include "framework/core/Constants.h"

namespace framework {
namespace {

const ComponentRegistration<SwipeDetector> registration;

/// A finger that stays down longer is dragging.
constexpr float acceptanceSeconds = 0.3f;
constexpr float shortestSwipePixels = 30;

}  // namespace

void SwipeDetector::Describe(Schema<SwipeDetector>& schema) {
    schema.Field("detectSwipeOnlyAfterRelease", &SwipeDetector::detectSwipeOnlyAfterRelease);
    schema.Field("minDistanceForSwipe", &SwipeDetector::minDistanceForSwipe);
}

void SwipeDetector::OnUpdate() {
    if (Constants::blockClickOn3DObjects || AddressableManager::IsLoaderOpen()) return;

    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            fingerUpPosition = fingerDownPosition = touch.position;
        } else if (touch.phase == TouchPhase::Ended ||
                   (touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease)) {
            DetectSwipe(touch.position);
        }
    }

    if (Input::PointerWentDown()) {
        fingerUpPosition = fingerDownPosition = Input::PointerPosition();
        // The old window must stop first, or its end could set cancelSwipe in the middle of this
        // press.
        acceptanceWindow.Stop();
        acceptanceWindow = Start(CancelSwipe());
    } else if (Input::PointerWentUp()) {
        acceptanceWindow.Stop();
        // A touch that ended in this frame may already have sent its swipe. SendSwipe has then
        // moved the start to the finger, so the same position measures 0 and sends nothing twice.
        DetectSwipe(Input::PointerPosition());
    }
}

Sequence SwipeDetector::CancelSwipe() {
    cancelSwipe = false;
    co_await Seconds(acceptanceSeconds);
    cancelSwipe = true;
}

void SwipeDetector::DetectSwipe(Vec2 position) {
    fingerDownPosition = position;
    if (cancelSwipe || !SwipeDistanceCheckMet() || !IsSwiping()) return;

    const Vec2 movement = fingerDownPosition - fingerUpPosition;
    // Equal distances count as horizontal, so a movement of (22, 22) is a swipe to the right.
    if (IsVerticalSwipe()) {
        SendSwipe(movement.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    } else {
        SendSwipe(movement.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    }
}

void SwipeDetector::SendSwipe(SwipeDirection direction) {
    OnSwipe.Raise({fingerDownPosition, fingerUpPosition, direction});
    // Moving the start lets one long stroke send several swipes, each measured from the last.
    fingerUpPosition = fingerDownPosition;
}

bool SwipeDetector::SwipeDistanceCheckMet() const {
    return VerticalMovementDistance() > minDistanceForSwipe ||
           HorizontalMovementDistance() > minDistanceForSwipe;
}

// With minDistanceForSwipe at 20, a movement of (25, 10) meets the axis check but is only about 27
// long and fails here; (22, 22) is about 31 long and passes.
bool SwipeDetector::IsSwiping() const {
    return glm::distance(fingerDownPosition, fingerUpPosition) > shortestSwipePixels;
}

bool SwipeDetector::IsVerticalSwipe() const {
    return VerticalMovementDistance() > HorizontalMovementDistance();
}

float SwipeDetector::VerticalMovementDistance() const {
    return std::abs(fingerDownPosition.y - fingerUpPosition.y);
}

float SwipeDetector::HorizontalMovementDistance() const {
    return std::abs(fingerDownPosition.x - fingerUpPosition.x);
}

}  // namespace framework
