#pragma once

#include "engine/scene/Object.h"
#include "framework/core/Namespaces.h"

namespace house {

/// Makes something that looks like a plate's food, where that food now is, and that takes no taps.
Object& CopyFood(const Object& food, Handle<Object> parent);

}  // namespace house
