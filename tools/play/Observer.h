#pragma once

#include <functional>
#include <string>

namespace play {

class Session;

/// Watches a script from inside the game's process, which is how pibbo-bench measures it.
class Observer {
public:
    virtual ~Observer() = default;

    /// Calls `step` once.
    virtual void RunFrame(Session& session, const std::function<void()>& step) = 0;
    /// Takes the place of the picture.
    virtual void OnShot(Session& session, const std::string& name) = 0;
};

}  // namespace play
