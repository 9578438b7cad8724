/*
 * Runs a collectable star and, in a second small component, the tilt of a group of them. Enabling
 * the star starts its movement, and the first frame starts its countdown if it has one. The two
 * run side by side until the candy touches the star or the time is up. Either way an effect is
 * left in the star's place, but only a collected star raises the event that Stars counts.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "engine/physics/Listeners.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/AudioManager.h"
#include "minigames/swingfall/Candy.h"
#include "minigames/swingfall/PieceMotion.h"
#include "minigames/swingfall/Stars.h"

namespace minigames {

/// A star for the candy to collect. It may move, and it may last only so long: its first child is then a ring
/// that runs down.
class StarController : public Component, public ContactListener2D {
public:
    enum class MoveEnum { Static, Move, RotateAroundClockwise, RotateAroundCounterClockwise };

    static void Describe(Schema<StarController>& schema) {
        schema.Field("moveType", &StarController::moveType);
        schema.Field("endPos", &StarController::endPos);
        schema.Field("speed", &StarController::speed);
        schema.Field("rotateRadius", &StarController::rotateRadius);
        schema.Field("rotateSpeed", &StarController::rotateSpeed);
        schema.Field("rotationStartAngleOfset", &StarController::rotationStartAngleOfset);
        schema.Field("activateTimer", &StarController::activateTimer);
        schema.Field("secToDisapear", &StarController::secToDisapear);
        schema.Required("collectedEffect", &StarController::collectedEffect);
        schema.Required("vanishedEffect", &StarController::vanishedEffect);
    }

private:
    void OnEnable() override {
        if (moveType == MoveEnum::Move) {
            Start(Shuttle(Owner(), endPos, speed));
        } else if (moveType != MoveEnum::Static) {
            // Circle runs clockwise for a positive pace, so the other direction needs the sign
            // turned.
            const float pace = moveType == MoveEnum::RotateAroundClockwise ? rotateSpeed : -rotateSpeed;
            Start(Circle(Owner(), rotateRadius, rotationStartAngleOfset, pace));
        }
    }

    void OnFirstFrame() override {
        if (activateTimer) Start(RunOut());
    }

    void OnTriggerEnter2D(Collider2D& other) override {
        // Whatever is not part of a candy passes through without effect.
        if (!Candy::Of(other)) return;
        PlaySound(SoundList::Swingfall_StarCollected1);
        Stars::starCollectedEvent.Raise();
        // The effect hangs below the star's parent, so it stays visible when the star itself is
        // switched off.
        LeaveBehind(*collectedEffect);
        Owner().SetActive(false);
    }

    Sequence RunOut() {
        const Handle<SpriteRenderer> ring = Owner().Child(0).Get<SpriteRenderer>();
        // Paused frames add nothing, so the countdown stands still with the game.
        for (float passed = 0; passed <= secToDisapear; passed += Time::Delta()) {
            // The ring shows the share of time left: with 4 seconds in all, it is three quarters
            // full after 1.
            ring->fillAmount = 1 - InverseLerp(0, secToDisapear, passed);
            co_await NextFrame();
        }
        LeaveBehind(*vanishedEffect);
        TurnOffStar();
    }

    // An expired star is destroyed, whereas a collected one is merely deactivated.
    void TurnOffStar() { Owner().Destroy(); }

    void LeaveBehind(const Template& effect) const {
        effect.Instantiate(Owner().Parent(), [this](Object& copy) { copy.SetPosition(Owner().Position()); });
    }

    MoveEnum moveType = MoveEnum::Static;
    Vec2 endPos{0};
    // Used by Move alone, where 0.05 means 2 seconds for one way. The circling kinds go by
    // rotateSpeed.
    float speed = 0;
    float rotateRadius = 0;
    /// In radians per second, and radians.
    float rotateSpeed = 0;
    // Measured clockwise from the top, so 0 starts the star straight above its pivot.
    float rotationStartAngleOfset = 0;
    bool activateTimer = false;
    float secToDisapear = 0;
    Asset<Template> collectedEffect;
    Asset<Template> vanishedEffect;
};

/// Keeps all its children at one jaunty tilt.
class CorrectStarRotation : public Component {
    void OnUpdate() override {
        // Set anew in every frame, so children added later are tilted too and any turning of their
        // own is overridden.
        for (const Handle<Object>& star : Owner().Children()) star->SetEulerAngles({0, 0, -11.308f});
    }
};

namespace {

const ComponentRegistration<StarController> starRegistration;
const ComponentRegistration<CorrectStarRotation> tiltRegistration;

}  // namespace
}  // namespace minigames
