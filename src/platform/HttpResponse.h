#pragma once

#include <functional>
#include <string>

namespace platform {

/// How a web request ended.
struct HttpResponse {
    int status = 0;  // 0 when no server answered.
    std::string body;
    std::string error;  // Empty only when the whole body arrived with a 2xx status.

    static HttpResponse Failure(std::string reason) { return {0, {}, std::move(reason)}; }

    bool Succeeded() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

}  // namespace platform
