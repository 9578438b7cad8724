#pragma once

namespace platform {

/// Keeps SDL's video running for as long as it lives.
class Video {
public:
    static constexpr const char* noDisplayMessage = "Pibbohaven needs a display, and none was found.";

    /// Throws StartError when there is no display.
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

}  // namespace platform
