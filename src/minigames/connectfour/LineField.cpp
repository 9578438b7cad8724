#include "engine/assets/ComponentRegistration.h"
#include "engine/physics/Listeners.h"
#include "framework/input/RaycastFunctions.h"
#include "minigames/connectfour/Connect4GameController.h"

namespace minigames {

/// The touch area of one column of the connect-four board.
class LineField : public Component, public ColliderPointerListener {
public:
    static void Describe(Schema<LineField>& schema) { schema.Field("lineIndex", &LineField::lineIndex); }

private:
    void OnColliderPressed() override {
        // The second of two taps on Resume lands on the closing dialog, when the pause is already over.
        if (RaycastFunctions::IsPointerOnUI()) return;
        Connect4GameController::instance->MouseDownCalled();
        Connect4GameController::instance->SelectColumn(lineIndex);
    }

    void OnColliderEntered() override {
        if (Connect4GameController::instance->IsDown())
            Connect4GameController::instance->SelectColumn(lineIndex);
    }

    void OnColliderReleased() override {
        if (!Connect4GameController::instance->IsDown()) return;
        Connect4GameController::instance->MouseUpCalled();
        Connect4GameController::instance->PlayerDrop();
    }

    int lineIndex = 0;
};

namespace {

const ComponentRegistration<LineField> registration;

}  // namespace
}  // namespace minigames
