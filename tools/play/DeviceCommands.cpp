/*
 * Script commands that change the device around the game, and a check on the links it opened.
 * Clock, time zone, locale and network are fields of the session's device, while screen and tilt
 * go straight to the engine. The disk command differs: it changes a limit of the whole process,
 * which lasts until it is set again.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <ctime>

#include "Session.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "platform/PictureArea.h"

namespace play {
namespace {

void SetClock(Session& session, Arguments& arguments) {
    const std::string text = arguments.Text();
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // strptime returns null on a mismatch, and otherwise the first character it did not use. A
    // trailing "Z" is therefore refused instead of ignored.
    if (end == nullptr || *end != '\0') arguments.Fail(fmt::format("\"{}\" is not a date and time", text));
    // timegm reads the time as UTC, whatever zone the host is in. The player's zone is set
    // separately, by `timezone`.
    session.Device().now = std::chrono::system_clock::from_time_t(timegm(&time));
}

void SetTimeZone(Session& session, Arguments& arguments) {
    const std::chrono::duration<double, std::chrono::hours::period> hours(arguments.Number());
    // Fractions of an hour work: 5.5 becomes 19800 seconds, and -3.5, west of Greenwich, becomes
    // -12600.
    session.Device().utcOffset = std::chrono::round<std::chrono::seconds>(hours);
}

void SetLocale(Session& session, Arguments& arguments) {
    session.Device().locale = arguments.Text();
}

void SetScreen(Session& /*session*/, Arguments& arguments) {
    const int width = arguments.Integer();
    const int height = arguments.Integer();
    if (width <= 0 || height <= 0) arguments.Fail("a screen has a size above 0");
    const auto picture = platform::PictureArea::Fit(width, height);
    // The engine gets the size of the fitted picture area, not the numbers as written in the step.
    engine::Screen::SetShape(static_cast<float>(picture.width), static_cast<float>(picture.height));
}

void SetNetwork(Session& session, Arguments& arguments) {
    session.Device().networkReachable = arguments.OneOf({"on", "off"}) == "on";
}

/// A limit of nothing on the size of files fails every write, as a full disk does.
void SetDisk(Session& session, Arguments& arguments) {
    // Set for "free" as well, so once the disk has been touched the session goes on expecting
    // trouble.
    session.expectsSaveTrouble = true;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard one must stay, since an ordinary process could not raise
    // it again, and "free" goes back up to it.
    limit.rlim_cur = arguments.OneOf({"full", "free"}) == "full" ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void Tilt(Session& /*session*/, Arguments& arguments) {
    // The braces matter: they guarantee evaluation from left to right, so the words are read as X,
    // Y, Z. Plain function arguments have no such order.
    engine::InputFeed::SetAcceleration({arguments.Number(), arguments.Number(), arguments.Number()});
}

Finding OpenedLink(Session& session, Arguments& arguments) {
    const std::vector<std::string>& links = session.Device().openedLinks;
    const std::string part = arguments.Text();
    const auto hasPart = [&](const std::string& link) { return link.find(part) != std::string::npos; };
    // Part of an address is enough for a match. The finding lists all opened links, so a failed
    // check shows what was opened instead.
    return {std::ranges::any_of(links, hasPart),
            fmt::format("the links opened are [{}]", fmt::join(links, ", "))};
}

const CommandRegistration clock("clock YYYY-MM-DDTHH:MM:SS", When::Anytime, SetClock);
const CommandRegistration timeZone("timezone HOURS-EAST", When::Setting, SetTimeZone);
const CommandRegistration locale("locale NAME", When::Setting, SetLocale);
const CommandRegistration screen("screen WIDTH HEIGHT", When::Setting, SetScreen);
const CommandRegistration network("network on|off", When::Setting, SetNetwork);
const CommandRegistration disk("disk full|free", When::Playing, SetDisk);
const CommandRegistration tilt("tilt X Y Z", When::Playing, Tilt);
const CheckRegistration link("link ADDRESS-PART", When::Playing, OpenedLink);

}  // namespace
}  // namespace play
