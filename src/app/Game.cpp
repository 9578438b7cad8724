/*
 * Finds the game's data, then seeds the random numbers and loads a scene. The content is built
 * from the folder found, so a missing one ends construction before any scene can be asked for.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/assets/DataFolder.h"
#include "engine/core/Random.h"
#include "platform/StartError.h"

namespace app {
namespace {

std::string FindGameData() {
    const std::filesystem::path folder = engine::FindDataFolder("pibbohaven");
    if (is_directory(folder / "content")) return folder;
    throw platform::StartError(fmt::format("Pibbohaven cannot find its data in {}.", folder.string()));
}

}  // namespace

Game::Game() : content(FindGameData()) {}

void Game::Start(std::uint64_t seed, const std::string& scene) {
    // Seeded before the scene is loaded, so that no draw made from there on precedes the seed.
    engine::Random::Seed(seed);
    world.LoadScene(scene);
}

}  // namespace app
