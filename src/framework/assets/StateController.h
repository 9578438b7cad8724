#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Something that a loader can show and hide.
class IUserInterface {
public:
    virtual ~IUserInterface() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// Sits on the root of everything that is loaded by address, and is what the loaders keep of it.
class StateController : public Component, public IUserInterface {
public:
    void Activate() override;
    void Deactivate() override;
};

}  // namespace framework
