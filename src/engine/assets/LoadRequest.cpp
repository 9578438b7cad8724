/*
 * Instantiates templates by address a while after they were asked for: the constructor queues a
 * shared State in PendingLoads, and CompletePending later empties that queue and writes the
 * outcome into each State, where the request and its waits see it.
 */
#include "engine/assets/LoadRequest.h"

#include "engine/assets/Template.h"
#include "engine/scene/World.h"

namespace engine {

struct LoadRequest::State {
    std::string address;
    Handle<Object> parent;
    // Tells a parent that was destroyed meanwhile from one that was not given, as both handles
    // test false.
    bool hasParent = false;
    Handle<Object> result;
    bool done = false;
};

namespace {

class PendingLoads : public System {
public:
    static constexpr Phase phase = Phase::Input;

    std::vector<std::shared_ptr<LoadRequest::State>> requests;
};

}  // namespace

LoadRequest::LoadRequest(std::string address, Handle<Object> parent)
    : state(std::make_shared<State>(
          State{.address = std::move(address), .parent = parent, .hasParent = static_cast<bool>(parent)})) {
    World::GetSystem<PendingLoads>().requests.push_back(state);
}

bool LoadRequest::IsDone() const {
    return state->done;
}

Handle<Object> LoadRequest::Result() const {
    return state->result;
}

LoadRequest::operator Wait() const {
    return Until([request = state] { return request->done; });
}

void LoadRequest::CompletePending() {
    // The queue is swapped out first, so a request made during Instantiate waits for the next call
    // and cannot disturb this loop.
    for (const auto& request : std::exchange(World::GetSystem<PendingLoads>().requests, {})) {
        request->done = true;
        if (request->hasParent && !request->parent) continue;
        try {
            request->result = Instantiate(request->address, request->parent);
        } catch (const ContentError& error) {
            Log::Error("Cannot load \"{}\": {}", request->address, error.what());
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Exception, error.what());
        }
    }
}

}  // namespace engine
