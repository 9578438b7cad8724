#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Content.h"
#include "engine/scene/World.h"

namespace app {

/// Pibbohaven's content and its world, on the current device: the start-up that the window, the play scripts
/// and the measurements share. engine::Application runs the frames.
class Game {
public:
    static constexpr const char* firstScene = "AgeGate_Scene";

    /// Throws a platform::StartError when the game's data is missing.
    Game();

    /// The scene comes with the first frame. The same seed and the same input give the same game.
    void Start(std::uint64_t seed, const std::string& scene = firstScene);

private:
    engine::Content content;
    engine::World world;
};

}  // namespace app
