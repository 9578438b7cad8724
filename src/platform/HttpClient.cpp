/*
 * Runs each download on a thread of its own and brings the result back through a future. Get
 * starts the work, and Deliver or Finish runs the callbacks on the calling thread. The request
 * list has no lock, so those calls belong on one thread. The threads share only the `abandoned`
 * flag, which the destructor sets to end them early.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

constexpr long mostRedirects = 4;
constexpr int abandonCheckMilliseconds = 20;

struct Download {
    std::string body;
    std::size_t limit = 0;
};

std::size_t Receive(const char* bytes, std::size_t /*size*/, std::size_t count, void* userData) {
    auto& download = *static_cast<Download*>(userData);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Fetch reports
    // as too large. A body of exactly the limit still passes.
    if (download.body.size() + count > download.limit) return 0;
    download.body.append(bytes, count);
    return count;
}

void Configure(CURL* transfer, const std::string& url, const HttpLimits& limits, Download& download) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // A first address may be plain http, but a redirect may lead only to https.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    // Transfers run on several threads, where curl's timeout signals would be unsafe.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, a name lookup that hangs would hold up the closing of the game.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &download);
    // An empty proxy name overrides the proxy settings of the environment, so local requests go
    // straight to this machine.
    if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
}

CURLcode Perform(CURL* transfer, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(driver.get(), transfer);
    int running = 0;
    // Driving the transfer in short steps lets it notice `abandoned` within about 20 ms, even when
    // no data comes.
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !abandoned) {
        curl_multi_poll(driver.get(), nullptr, 0, abandonCheckMilliseconds, nullptr);
    }
    int messagesLeft = 0;
    const CURLMsg* message = curl_multi_info_read(driver.get(), &messagesLeft);
    // No message means that the transfer was cut short. The result is copied before the handle is
    // removed, since the message does not outlast that.
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

HttpResponse Fetch(const std::string& url, HttpLimits limits, const std::atomic<bool>& abandoned) {
    Download download{{}, limits.bodyBytes};
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    Configure(transfer.get(), url, limits, download);

    const CURLcode result = Perform(transfer.get(), abandoned);
    if (result == CURLE_WRITE_ERROR) return HttpResponse::Failure("The answer is too large");
    if (result != CURLE_OK) return HttpResponse::Failure(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // A 404 keeps its status and body but gets an error text, so it does not count as a success.
    const std::string error = status / 100 == 2 ? "" : fmt::format("The server answered {}", status);
    return {static_cast<int>(status), std::move(download.body), error};
}

}  // namespace

HttpClient::HttpClient(HttpLimits requestLimits) : limits(requestLimits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    abandoned = true;
    // A future from std::async waits for its thread when destroyed. The flag must be set before
    // this, and curl may be cleaned up only after it. Callbacks that are still waiting never run.
    requests.clear();
    curl_global_cleanup();
}

void HttpClient::Get(const std::string& url, HttpCallback onDone) {
    // The thread gets its own copy of the address but only a reference to the flag.
    requests.push_back(
        {std::async(std::launch::async, Fetch, url, limits, std::cref(abandoned)), std::move(onDone)});
}

void HttpClient::Deliver() {
    const auto hasEnded = [](const Request& request) {
        return request.response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // A callback may start another request, so each one leaves the list before it runs.
    for (std::size_t left = requests.size(); left > 0; --left) {
        // The loop is bounded by the count at the start. With two requests in the list, at most
        // two callbacks run, even if each starts another.
        const auto ended = std::ranges::find_if(requests, hasEnded);
        if (ended == requests.end()) return;
        Request request = std::move(*ended);
        requests.erase(ended);
        request.onDone(request.response.get());
    }
}

void HttpClient::Finish() {
    // Requests that the callbacks start are not waited for.
    for (const Request& request : requests) request.response.wait();
    Deliver();
}

}  // namespace platform
