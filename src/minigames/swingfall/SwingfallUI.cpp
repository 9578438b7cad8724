#include "engine/assets/ComponentRegistration.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Marks Swingfall's screen. Its buttons and its stars look after themselves.
class SwingfallUI : public Component {};

namespace {

const ComponentRegistration<SwingfallUI> registration;

}  // namespace
}  // namespace minigames
