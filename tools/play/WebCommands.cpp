/*
 * Stands in for the web while a script plays. A request by the game is recorded, matched with a
 * rule and queued with the frame at which it is due; before each frame the due ones are answered
 * through their callbacks. The script adds rules with `web` and asks about recorded addresses with
 * `request`.
 */
#include <algorithm>
#include <memory>

#include "Journal.h"
#include "Session.h"
#include "platform/HttpClient.h"
#include "platform/LoopbackServer.h"

namespace play {
namespace {

/// How the web treats the addresses that contain some text.
struct Rule {
    std::string addressPart;
    std::optional<int> status;  // Without one the request fails.
    std::string body;
    double delaySeconds = 0;
};

struct Request {
    // A copy, so a rule added later does not change a request that is already under way.
    Rule rule;
    platform::HttpCallback onDone;
    std::int64_t dueFrame;
};

// In the order the script gave them, which decides between rules that match the same address.
std::vector<Rule> rules;
std::vector<Request> underWay;
Journal requests;

/// The answer travels through the real client, from a server on the loopback address.
void Answer(const Request& request) {
    if (!request.rule.status) {
        request.onDone(platform::HttpResponse::Failure("Could not reach the server"));
        return;
    }
    // Server and client are locals, so the exchange has to be over before this function returns.
    platform::LoopbackServer server;
    server.Answer("/", *request.rule.status, request.rule.body);
    platform::HttpClient client;
    client.Get(server.Url("/"), request.onDone);
    client.Finish();
}

void AnswerWhatIsDue(const Session& session) {
    // The list is emptied before any callback runs, so a callback can start a new request without
    // disturbing this loop. Requests that are not due yet are put back.
    for (Request& request : std::exchange(underWay, {})) {
        if (request.dueFrame <= session.FramesPlayed()) {
            Answer(request);
        } else {
            underWay.push_back(std::move(request));
        }
    }
}

void TakeOverTheWeb(Session& session) {
    session.Device().web = [&session](const std::string& url, platform::HttpCallback onDone) {
        requests.Record(url);
        // Searched from the back, so the newest matching rule wins and a script can override an
        // earlier one.
        const auto latest = std::find_if(rules.rbegin(), rules.rend(), [&](const Rule& rule) {
            return url.find(rule.addressPart) != std::string::npos;
        });
        // An address without a rule gets the default one, which has no status and no delay: the
        // request fails.
        const Rule rule = latest != rules.rend() ? *latest : Rule();
        underWay.push_back(
            {rule, std::move(onDone), session.FramesPlayed() + Session::FramesIn(rule.delaySeconds)});
    };
    session.BeforeEachFrame([&session] { AnswerWhatIsDue(session); });
}

void AddRule(Session& /*session*/, Arguments& arguments) {
    Rule rule;
    rule.addressPart = arguments.Text();
    const std::string manner = arguments.OneOf({"answers", "fails", "silent"});
    if (manner == "answers") {
        rule.status = arguments.Integer();
        rule.body = arguments.Text();
        // Spaces are added after the body: "ok" padded with 3 becomes five bytes long.
        if (arguments.Accept("padded")) rule.body.append(arguments.Integer(), ' ');
    }
    // Silence is a failure that comes only after the client's own time limit. Status stays unset,
    // as it does for "fails".
    if (manner == "silent") {
        rule.delaySeconds = std::chrono::duration<double>(platform::HttpLimits().time).count();
    } else if (arguments.Accept("after")) {
        rule.delaySeconds = arguments.Seconds();
    }
    rules.push_back(rule);
}

const StartRegistration start(TakeOverTheWeb);
const CommandRegistration web(
    "web ADDRESS-PART answers STATUS BODY [padded BYTES]|fails|silent [after SECONDS]", When::Setting,
    AddRule);
const CheckRegistration request("request ADDRESS-PART", When::Playing, [](Session&, Arguments& arguments) {
    return requests.TakeContaining(arguments);
});

}  // namespace
}  // namespace play
