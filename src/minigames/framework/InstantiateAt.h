#pragma once

#include "engine/assets/Template.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Makes a root of the scene that wakes at this place, turned by these angles.
inline Object& InstantiateAt(const Asset<Template>& original, Vec3 position, Vec3 eulerAngles = {}) {
    return original->Instantiate(nullptr, [&](Object& made) {
        made.SetPosition(position);
        made.SetEulerAngles(eulerAngles);
    });
}

}  // namespace minigames
