/*
 * Shows and hides a loaded object by switching the active state of the object that owns the
 * component.
 */
#include "framework/assets/StateController.h"

#include "engine/assets/ComponentRegistration.h"

namespace framework {
namespace {

const ComponentRegistration<StateController> registration;

}  // namespace

void StateController::Activate() {
    Owner().SetActive(true);
}

void StateController::Deactivate() {
    Owner().SetActive(false);
}

}  // namespace framework
