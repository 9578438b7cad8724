#pragma once

#include <map>
#include <string>
#include <vector>

#include "Vocabulary.h"

namespace play {

/// The things of one kind that have happened in this life: log lines, sounds, analytics events. A check
/// that finds an entry uses it up, so expecting a thing twice needs it to have happened twice, and `expect`
/// followed by `expect not` means exactly once. `forget` empties every journal.
class Journal {
public:
    struct Entry {
        std::string text;
        std::map<std::string, std::string> details;
    };

    Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    static void ForgetAll();

    void Record(std::string_view text, std::map<std::string, std::string> details = {});

    /// Reads `NAME [KEY=VALUE...]` and takes the oldest entry of that name that has all those details.
    Finding TakeNamed(Arguments& arguments);
    /// Reads `TEXT` and takes the oldest entry that contains it.
    Finding TakeContaining(Arguments& arguments);

private:
    Finding Take(const std::function<bool(const Entry&)>& matches);

    std::vector<Entry> entries;
};

}  // namespace play
