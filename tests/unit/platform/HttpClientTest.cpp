#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include "platform/LoopbackServer.h"

namespace platform {
namespace {

HttpResponse Fetch(const std::string& url, HttpLimits limits = {}) {
    HttpClient client(limits);
    HttpResponse response;
    client.Get(url, [&](const HttpResponse& arrived) { response = arrived; });
    client.Finish();
    return response;
}

TEST(HttpClientTest, FetchesABody) {
    LoopbackServer server;
    server.Answer("/rates", 200, R"({"rates": {}})");
    const HttpResponse response = Fetch(server.Url("/rates"));
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, R"({"rates": {}})");
}

TEST(HttpClientTest, NoFailurePassesForSuccess) {
    LoopbackServer server;
    server.Answer("/large", 200, std::string(101, 'x'));
    server.AnswerRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf");
    server.AnswerRaw("/moved", "HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\n\r\n");
    server.AnswerRaw("/silent", "");

    for (const char* path : {"/missing", "/large", "/cut", "/moved"}) {
        EXPECT_FALSE(Fetch(server.Url(path), {.bodyBytes = 100}).Succeeded()) << path;
    }
    EXPECT_FALSE(Fetch(server.Url("/silent"), {.time = std::chrono::milliseconds(30)}).Succeeded());
    EXPECT_EQ(Fetch("file:///dev/null").error, "Unsupported protocol");
}

TEST(HttpClientTest, ASilentServerHoldsUpNeitherAFrameNorTheEndOfTheGame) {
    LoopbackServer server;
    server.AnswerRaw("/silent", "");
    HttpClient client({.time = std::chrono::hours(1)});
    client.Get(server.Url("/silent"), [](const HttpResponse&) { FAIL() << "Nothing was answered"; });
    client.Deliver();
}

}  // namespace
}  // namespace platform
