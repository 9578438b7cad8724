#pragma once

#include <map>

#include "engine/core/Handle.h"
#include "framework/core/Namespaces.h"

namespace engine {
class AudioSource;
}

namespace framework {

/// The sources that have been loaded for one player, by sound or by track. The AddressableManager fills it.
template <class Id>
struct AudioSourceCache : Tracked {
    /// None when the id is not loaded.
    Handle<AudioSource> Find(Id id) const {
        const auto source = loaded.find(id);
        return source == loaded.end() ? nullptr : source->second;
    }

    /// Lets a load that is under way end in silence.
    void CancelPendingPlay(Id id) {
        if (playWhenLoaded.contains(id)) playWhenLoaded[id] = false;
    }

    std::map<Id, Handle<AudioSource>> loaded;
    /// Has an entry for each load under way.
    std::map<Id, bool> playWhenLoaded;
};

}  // namespace framework
