#pragma once

#include <stdexcept>

namespace platform {

/// The game cannot start on this device. The message is one plain sentence meant for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
