// The script commands that only pibbo-bench knows.

#include "bench/ViewMeter.h"
#include "play/Session.h"

namespace bench {
namespace {

using namespace play;

// The run must have an observer, and it must be a ViewMeter: the cast to a reference throws
// std::bad_cast for another kind.
ViewMeter& MeterOf(Session& session) {
    return dynamic_cast<ViewMeter&>(*session.RunOptions().observer);
}

void SetDrawing(Session& session, Arguments& arguments) {
    MeterOf(session).SetDrawing(arguments.OneOf({"on", "off"}) == "on");
}

void Watch(Session& session, Arguments& arguments) {
    const bool isRoom = arguments.OneOf({"room", "dialog"}) == "room";
    // The name is read in its own statement because C++ does not fix the order in which call
    // arguments are evaluated, and the seconds follow it in the script.
    const std::string name = arguments.Text();
    MeterOf(session).Watch(session, isRoom ? Figure::RoomChange : Figure::DialogOpening, name,
                           arguments.Seconds());
}

void Weigh(Session& session, Arguments& arguments) {
    MeterOf(session).Weigh(arguments.IsEmpty() ? "" : arguments.Text());
}

// These objects register their commands while they are constructed, before main runs.
const CommandRegistration drawing("drawing on|off", When::Setting, SetDrawing);
const CommandRegistration watch("watch room|dialog NAME SECONDS", When::Playing, Watch);
const CommandRegistration weigh("weigh [NAME]", When::Playing, Weigh);

}  // namespace
}  // namespace bench
