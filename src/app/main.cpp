/*
 * Sets up device, window, game and sound in that order, then runs the window loop until it
 * returns. A standard exception on the way becomes its message and exit code 1.
 */
#include <iostream>
#include <random>

#include "app/Game.h"
#include "engine/app/WindowLoop.h"
#include "engine/audio/AudioSystem.h"
#include "platform/DesktopDevice.h"

int main() {
    try {
        platform::DesktopDevice device;
        platform::Window window;
        app::Game game;
        engine::AudioSystem::OpenDevice();
        game.Start(std::random_device()());
        engine::WindowLoop(window).Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
