/*
 * A timer switches the spark object and the animator's flag on and off together, after an optional
 * first delay.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// A gap that rests and sparks by turns. Its spark is an object of its own, which bursts the candy.
class Electroshock : public Component {
public:
    static void Describe(Schema<Electroshock>& schema) {
        schema.Required("electroshock", &Electroshock::electroshock);
        schema.Field("shocktime", &Electroshock::shocktime);
        schema.Field("pause", &Electroshock::pause);
        schema.Field("startDelay", &Electroshock::startDelay);
    }

private:
    void OnFirstFrame() override { DisableShock(); }

    void OnUpdate() override {
        if (startDelay >= 0) {
            // The timer is held down during the delay, so the first rest follows it in full: a
            // startDelay of 1 and a pause of 2 put the first spark at about 3 seconds.
            startDelay -= Time::Delta();
            timer = 0;
        }
        timer += Time::Delta();
        if (!shockEnabled && timer >= pause) {
            EnableShock();
        } else if (shockEnabled && timer >= shocktime) {
            DisableShock();
        }
    }

    void EnableShock() { SetShock(true); }
    void DisableShock() { SetShock(false); }

    void SetShock(bool state) {
        // Each phase counts from 0, so time past the limit is dropped and a phase can last up to a
        // frame longer than set.
        timer = 0;
        shockEnabled = state;
        electroshock->SetActive(state);
        Owner().Get<Animator>()->SetBool("IsSparking", state);
    }

    Handle<Object> electroshock;
    /// All in seconds.
    float shocktime = 1;
    float pause = 2;
    float startDelay = 0;

    bool shockEnabled = false;
    float timer = 0;
};

namespace {

const ComponentRegistration<Electroshock> registration;

}  // namespace
}  // namespace minigames
