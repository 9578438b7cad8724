#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// How a kind of content plugs into pibbo-content. Keep a Registered<Baker>, <ContentCheck> or <Previewer> in
// an unnamed namespace, preferably under tools/content/ so that the game does not carry it.

namespace engine {

/// Makes the slow form of each asset of one kind, which Content::Baked then reads. Its functions run on
/// several threads at once.
struct Baker {
    std::string_view kind;
    /// Raise it whenever the baker's output changes for the same content.
    int version = 1;
    /// Must change with anything that the bake reads. Without it, the hash of the asset's definition.
    std::function<uint64_t(const std::string& address)> fingerprint = nullptr;
    std::function<std::string(const std::string& address)> bake = nullptr;
    /// Without it, all addresses of the kind.
    std::function<std::vector<std::string>()> addresses = nullptr;
};

/// Finds mistakes by throwing a ContentError or logging an error. It runs on the main thread with a world.
struct ContentCheck {
    /// `run` is called with each address of this kind; with no kind, once with "".
    std::string_view kind;
    std::function<void(const std::string& address)> run;
};

struct PreviewSubject {
    std::string kind;
    std::string address;
};

struct PreviewRequest {
    std::vector<PreviewSubject> subjects;
    std::string outputPath;
    /// From `--name value` or `--name=value`.
    std::map<std::string, std::string, std::less<>> options;
};

/// Draws a picture of some content. The first previewer that knows the kinds of all subjects is used.
struct Previewer {
    std::vector<std::string_view> kinds;
    /// The options it takes, for the usage text.
    std::string_view help;
    std::function<void(const PreviewRequest&)> draw;
};

/// Adds one T to the list of all of them when the program starts.
template <class T>
struct Registered {
    explicit Registered(T entry) { All().push_back(std::move(entry)); }

    static std::vector<T>& All() {
        static std::vector<T> entries;
        return entries;
    }
};

}  // namespace engine
