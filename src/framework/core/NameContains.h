#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Tapped things of one kind are known by a shared part of their names, such as the "Sponge" of each soap.
inline bool NameContains(const Object& object, std::string_view part) {
    return object.name.find(part) != std::string::npos;
}

}  // namespace framework
