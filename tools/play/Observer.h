#pragma once

#include <chrono>
#include <string>

namespace play {

class Session;

/// Watches a script from inside the game's process, which is how pibbo-bench measures it.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void OnFrame(std::chrono::nanoseconds took) = 0;
    /// Takes the place of the picture.
    virtual void OnShot(Session& session, const std::string& name) = 0;
};

}  // namespace play
