#pragma once

#include "framework/ui/ButtonController.h"

namespace framework {

/// Carries out the action of a pressed button: the one place that knows which feature answers which button.
void DispatchButtonAction(ButtonController::ButtonActions action, Object& button);

/// Takes the room that is shown back to its main view.
void ResetCurrentRoom(bool instantly);

}  // namespace framework
