#include "platform/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <array>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

std::string Reply(int status, std::string_view body) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                       body.size(), body);
}

std::string ReadRequestedPath(const FileDescriptor& connection) {
    constexpr timeval patience{.tv_sec = 2, .tv_usec = 0};
    // Callers are served one at a time, so a silent one may hold up the rest for only two seconds
    // per read.
    setsockopt(connection.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string request;
    std::array<char, 1024> buffer{};
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection.Get(), buffer.data(), buffer.size(), 0);
        if (count <= 0) break;
        request.append(buffer.data(), count);
    }
    std::string method;
    std::string path;
    // "GET /news HTTP/1.1" gives "/news". A request that never came gives an empty path.
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one and getsockname reads it back.
    if (bind(listener.Get(), generic, size) != 0 || listen(listener.Get(), SOMAXCONN) != 0 ||
        getsockname(listener.Get(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    // Starts last, when the listener and port are ready.
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    shutdown(listener.Get(), SHUT_RDWR);  // Ends the wait for the next caller.
    // The thread must end before the members it uses are destroyed.
    thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void LoopbackServer::Answer(const std::string& path, int status, std::string_view body) {
    AnswerRaw(path, Reply(status, body));
}

void LoopbackServer::AnswerRaw(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(mutex);
    replies[path] = std::move(bytes);
}

std::string LoopbackServer::ReplyTo(const std::string& path) {
    constexpr int notFound = 404;
    const std::scoped_lock lock(mutex);
    const auto found = replies.find(path);
    // Returns a copy, so the lock is not held during a slow send.
    return found != replies.end() ? found->second : Reply(notFound, "");
}

void LoopbackServer::Serve() {
    std::vector<FileDescriptor> keptWaiting;
    while (true) {
        FileDescriptor connection(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection.IsOpen()) return;
        const std::string reply = ReplyTo(ReadRequestedPath(connection));
        // If the caller has hung up, the flag turns a signal that would end the program into an
        // ignored error.
        send(connection.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
        // An empty reply, set through AnswerRaw, leaves the caller waiting: the connection stays
        // open until the server stops. Others close at the end of each turn.
        if (reply.empty()) keptWaiting.push_back(std::move(connection));
    }
}

}  // namespace platform
