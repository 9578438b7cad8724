#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"

namespace engine {

/// A template being loaded by address. It completes at the start of the next frame, never inside the
/// requesting call, and a sequence can `co_await` it.
class LoadRequest {
public:
    /// The copy becomes the last child of `parent`. The load is dropped if that is destroyed first.
    LoadRequest(std::string address, Handle<Object> parent);

    bool IsDone() const;
    /// None until it is done, and when it failed or was dropped. A failure has been logged.
    Handle<Object> Result() const;
    operator Wait() const;

    /// Completes the requests made so far. The world calls this.
    static void CompletePending();

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace engine
