#pragma once

#include "engine/math/Color.h"
#include "engine/scene/World.h"

namespace engine {

/// The scene's ambient colour, which multiplies every lit surface that a camera sees: white for day, a dim
/// blue for night. Glowing parts, sprites and overlays keep their colours. Each scene starts with white.
class Lighting : public System {
public:
    static constexpr Phase phase = Phase::Output;

    Lighting();

    static Color Ambient() { return World::GetSystem<Lighting>().ambient; }
    static void SetAmbient(Color color) { World::GetSystem<Lighting>().ambient = color; }

private:
    void Reset() { ambient = {}; }

    Color ambient;
};

}  // namespace engine
