#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/scene/World.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// In a level that is wider than the screen, has the camera follow the candy from side to side.
class CameraFollowScript : public Component {
public:
    static void Describe(Schema<CameraFollowScript>& schema) {
        schema.Required("candy", &CameraFollowScript::candy);
        schema.Field("minMoveX", &CameraFollowScript::minMoveX);
        schema.Field("maxMoveX", &CameraFollowScript::maxMoveX);
        schema.Field("oldCamPos", &CameraFollowScript::oldCamPos);
    }

private:
    /// The share of the remaining way that the camera would cover in a second.
    static constexpr float eagerness = 5;

    void OnWake() override { FindCamera(); }

    void OnUpdate() override {
        if (!mainCam) return;
        const float x = std::max(std::min(candy->Position().x, maxMoveX), minMoveX);
        oldCamPos = Lerp(oldCamPos, Vec3(x, startCamPos.y, startCamPos.z), Time::Delta() * eagerness);
        mainCam->SetPosition(oldCamPos);
    }

    // Not at its destruction, by when the next level may have taken the moved camera for the start.
    void OnDisable() override {
        if (mainCam) mainCam->SetPosition(startCamPos);
    }

    void FindCamera() {
        mainCam = FindWithTag("MainCamera");
        if (mainCam) {
            startCamPos = mainCam->Position();
        } else {
            Log::Error("MainCam not found");
        }
    }

    Handle<Object> candy;
    float minMoveX = 0;
    float maxMoveX = 0;

    Handle<Object> mainCam;
    Vec3 startCamPos{0};
    Vec3 oldCamPos{0};
};

namespace {

const ComponentRegistration<CameraFollowScript> registration;

}  // namespace
}  // namespace minigames
