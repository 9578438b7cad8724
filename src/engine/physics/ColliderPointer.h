#pragma once

#include "engine/scene/World.h"

namespace engine {

class Collider;

/// Turns the pointer into the calls of ColliderPointerListener. It casts a ray only while the pointer is
/// down.
class ColliderPointer : public System {
public:
    static constexpr Phase phase = Phase::Input;

    void Step() override;

private:
    Handle<Collider> touched;
    Handle<Collider> pressed;
};

}  // namespace engine
