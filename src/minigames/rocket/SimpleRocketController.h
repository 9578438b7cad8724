#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class CapsuleCollider;
}

namespace minigames {

/// The rocket. It copies the movement of a finger that may be anywhere on the screen, a little enlarged.
class SimpleRocketController : public Component {
public:
    static inline Handle<SimpleRocketController> instance;

    static void Describe(Schema<SimpleRocketController>& schema);

    /// The x of the screen's right edge, where the game is played.
    static float ScreenEdge();

    void AnimateLife() const;
    void InvincibleAfterRevive() const;
    void GameOver();
    void RestartGame();
    void Pause();
    void Unpause();
    /// One frame's steering towards a side, for buttons of the content that are held down.
    void MoveLeft();
    void MoveRight();

private:
    void OnWake() override { instance = this; }
    void OnFirstFrame() override;
    void OnUpdate() override;

    Vec3 DragTarget(Vec3 pointer) const;
    void SteerTowards(const Handle<Object>& target);
    /// Switches the animator, the collider and the first two children, which are all that is seen.
    void SetIntact(bool intact) const;

    Handle<CapsuleCollider> capsule;
    /// The top speed, in units a second.
    float moveSpeed = 10;
    float moveRatio = 1.2f;
    bool moveY = true;
    float yMinBorder = -5;
    float yMaxBorder = 4;
    float xBorders = 0;
    Vec3 awakePosition{0};
    /// Where the steering buttons lead, if the content has any.
    Handle<Object> leftTarget;
    Handle<Object> rightTarget;

    bool moveEnabled = true;
    /// A drag is under way, which began with the finger and the rocket at these places.
    bool moveActive = false;
    Vec3 mouseDownPosition{0};
    Vec3 startPosition{0};
};

}  // namespace minigames
