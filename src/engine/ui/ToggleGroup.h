#pragma once

#include "engine/ui/Toggle.h"

#include <vector>

namespace engine {

/// Lets only one of the toggles below its object be on. Tapping that one leaves it on.
class ToggleGroup : public Component {
public:
    /// In tree order.
    std::vector<Handle<Toggle>> Toggles() const { return Owner().GetAllInChildren<Toggle>(); }
};

}  // namespace engine
