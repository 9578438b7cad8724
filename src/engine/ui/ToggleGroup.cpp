/*
 * Registers the group; Toggle::Change is what keeps one toggle on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/assets/ComponentRegistration.h"

namespace engine {
namespace {

const ComponentRegistration<ToggleGroup> registration;

}  // namespace
}  // namespace engine
