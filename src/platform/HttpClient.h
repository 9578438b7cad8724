#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

#include "platform/HttpResponse.h"

namespace platform {

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(15);
    std::size_t bodyBytes = 1 << 20;
};

/// Fetches text from the web off the main thread. It checks certificates, speaks only http and https, and
/// gives up on an answer that is too slow or too large. Destroying it abandons what is under way.
class HttpClient {
public:
    explicit HttpClient(HttpLimits requestLimits = {});
    ~HttpClient();

    void Get(const std::string& url, HttpCallback onDone);
    /// Runs the callbacks of the requests that have ended.
    void Deliver();
    /// Waits for every request to end, then delivers.
    void Finish();

private:
    struct Request {
        std::future<HttpResponse> response;
        HttpCallback onDone;
    };

    HttpLimits limits;
    std::atomic<bool> abandoned = false;
    std::vector<Request> requests;
};

}  // namespace platform
