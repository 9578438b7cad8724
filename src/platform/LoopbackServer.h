#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileDescriptor.h"

namespace platform {

/// A small web server on 127.0.0.1 for tests and play scripts, on a port of its own. A path that has been
/// given no reply answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// The full address of a path such as "/rates".
    std::string Url(std::string_view path) const;

    void Answer(const std::string& path, int status, std::string_view body);
    /// Sends exactly these bytes and hangs up. With no bytes it says nothing and keeps the line open.
    void AnswerRaw(const std::string& path, std::string bytes);

private:
    void Serve();
    std::string ReplyTo(const std::string& path);

    FileDescriptor listener;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::thread thread;
};

}  // namespace platform
