#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// A swipe, in screen pixels. Mind the order: it went from `endPosition` to `startPosition`.
struct SwipeData {
    Vec2 startPosition;
    Vec2 endPosition;
    SwipeDirection direction;
};

/// Turns a quick stroke into one of four directions.
class SwipeDetector : public Component {
public:
    static inline Channel<SwipeData> OnSwipe;

    static void Describe(Schema<SwipeDetector>& schema);

private:
    void OnUpdate() override;

    Sequence CancelSwipe();
    void DetectSwipe(Vec2 position);
    void SendSwipe(SwipeDirection direction);

    bool SwipeDistanceCheckMet() const;
    bool IsSwiping() const;
    bool IsVerticalSwipe() const;
    float VerticalMovementDistance() const;
    float HorizontalMovementDistance() const;

    bool detectSwipeOnlyAfterRelease = false;
    /// Along either axis, in pixels.
    float minDistanceForSwipe = 20;

    /// Where the finger is now, and where it was at the press or the last swipe.
    Vec2 fingerDownPosition{0};
    Vec2 fingerUpPosition{0};
    bool cancelSwipe = true;
    SequenceHandle acceptanceWindow;
};

}  // namespace framework
