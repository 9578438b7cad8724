/*
 * Announces false when the decor variant is enabled and true when it is disabled, for
 * DecorModelFixListener to act on.
 */
#include "customization/loaders/DecorModelFix.h"

#include "engine/assets/ComponentRegistration.h"

namespace customization {
namespace {

const ComponentRegistration<DecorModelFix> registration;

}  // namespace

void DecorModelFix::OnEnable() {
    decorSegmentFixEvent.Raise(false);
}

void DecorModelFix::OnDisable() {
    decorSegmentFixEvent.Raise(true);
}

}  // namespace customization
