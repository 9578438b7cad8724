/*
 * Controls the simulated online services from a script and checks what the game asked of them.
 * ListenToServices puts a recorder on each service's line, which notes the service in one shared
 * set and writes the request into that service's journal. The checks read the set and the
 * journals, except for the one on reminders, which asks the notification service itself. The
 * commands set how services answer, what ads earn, which remote values are published and how the
 * store handles payments.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "Journal.h"
#include "Session.h"
#include "platform/services/LocalServices.h"

namespace play {
namespace {

using platform::LocalServices;
using platform::ServiceLine;

// Keyed by the names from Lines. ListenToServices makes the entries, which the checks then expect
// to find with at().
std::map<std::string, Journal> journals;
std::set<std::string> contacted;

// Maps the words of a script to the lines of the services. ServiceName lists the same names, so a
// new service belongs in both.
std::map<std::string, ServiceLine*> Lines(Session& session) {
    LocalServices& services = session.Device().Services();
    return {{"ads", &services.ads.line},
            {"consent", &services.consent.line},
            {"purchases", &services.purchases.line},
            {"analytics", &services.analytics.line},
            {"attribution", &services.attribution.line},
            {"config", &services.remoteConfig.line},
            {"notifications", &services.notifications.line}};
}

std::string ServiceName(Arguments& arguments) {
    return arguments.OneOf(
        {"ads", "consent", "purchases", "analytics", "attribution", "config", "notifications"});
}

// Session::Start runs the start actions before it starts the game, so requests made while the
// first scene loads are recorded too.
void ListenToServices(Session& session) {
    for (const auto& [name, line] : Lines(session)) {
        // The name is copied because the map from Lines is gone after the loop. The journal can be
        // held by reference, as a std::map does not move its elements.
        line->SetRecorder([name, &journal = journals[name]](const ServiceLine::Request& request) {
            contacted.insert(name);
            journal.Record(request.name, request.fields);
        });
    }
}

void SetManner(Session& session, Arguments& arguments) {
    using enum ServiceLine::Manner;
    // at() throws for an unknown name, so each word offered here has to be a key of Lines.
    ServiceLine& line =
        *Lines(session).at(arguments.OneOf({"ads", "consent", "purchases", "analytics", "config"}));
    const std::string manner = arguments.OneOf({"answers", "late", "fails", "silent"});
    if (manner == "answers") line.SetManner(Prompt);
    // Only this manner is followed by a further word, the delay.
    if (manner == "late") line.SetManner(Late, static_cast<float>(arguments.Seconds()));
    if (manner == "fails") line.SetManner(Failing);
    if (manner == "silent") line.SetManner(Silent);
}

void SetAdRevenue(Session& session, Arguments& arguments) {
    session.Device().Services().ads.revenueMicros = arguments.Integer();
}

void PublishRemoteValue(Session& session, Arguments& arguments) {
    // Read in a statement of its own, since C++ does not fix the order in which the arguments of a
    // call are evaluated.
    const std::string key = arguments.Text();
    session.Device().Services().remoteConfig.Publish(key, arguments.Text());
}

void SetPayments(Session& session, Arguments& arguments) {
    session.Device().Services().purchases.defersPayments =
        arguments.OneOf({"deferred", "instant"}) == "deferred";
}

void ActAsStore(Session& session, Arguments& arguments) {
    platform::LocalPurchaseService& store = session.Device().Services().purchases;
    if (arguments.OneOf({"clears", "repeats"}) == "clears") {
        store.ClearDeferredPayments();
    } else {
        store.RepeatLastReport();
    }
}

Finding HasLoggedEvent(Session& /*session*/, Arguments& arguments) {
    return journals.at("analytics").TakeNamed(arguments);
}

Finding HasReceived(Session& /*session*/, Arguments& arguments) {
    Journal& journal = journals.at(ServiceName(arguments));
    return journal.TakeNamed(arguments);
}

Finding WasContacted(Session& /*session*/, Arguments& arguments) {
    // One request of any kind is enough, and the set holds a service once however often it is
    // asked.
    return {contacted.contains(ServiceName(arguments)),
            fmt::format("the services contacted are [{}]", fmt::join(contacted, ", "))};
}

Finding HasReminders(Session& session, Arguments& arguments) {
    // Counts what is pending now, whereas the journals hold requests already made.
    const auto count = std::ssize(session.Device().Services().notifications.Pending());
    return {count == arguments.Integer(), fmt::format("{} are pending", count)};
}

const StartRegistration listen(ListenToServices);
const CommandRegistration service("service NAME answers|late SECONDS|fails|silent", When::Setting, SetManner);
const CommandRegistration adRevenue("adrevenue MICROS", When::Setting, SetAdRevenue);
const CommandRegistration remote("remote KEY VALUE", When::Setting, PublishRemoteValue);
const CommandRegistration payments("payments deferred|instant", When::Setting, SetPayments);
const CommandRegistration store("store clears|repeats", When::Playing, ActAsStore);

const CheckRegistration event("event NAME [KEY=VALUE...]", When::Playing, HasLoggedEvent);
const CheckRegistration received("received SERVICE REQUEST [KEY=VALUE...]", When::Playing, HasReceived);
const CheckRegistration wasContacted("contacted SERVICE", When::Playing, WasContacted);
const CheckRegistration reminders("reminders COUNT", When::Playing, HasReminders);

}  // namespace
}  // namespace play
