/*
 * Shows what is on the screen, as a picture or as text. `shot` hands the moment to an observer if
 * the run has one, and otherwise writes an image. `dump` prints the scene, then each active object
 * that has patches, then the saved preferences, leaving out lines without the filter text.
 */
#include <algorithm>

#include "DescribeSaved.h"
#include "Observer.h"
#include "Patch.h"
#include "Session.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace play {
namespace {

using namespace engine;

void Shot(Session& session, Arguments& arguments) {
    constexpr int widest = 2160;
    const std::string name = arguments.Text();
    const int width = arguments.IsEmpty() ? Session::defaultShotWidth : arguments.Integer();
    if (width < 1 || width > widest) arguments.Fail(fmt::format("a shot is 1 to {} wide", widest));
    if (Observer* observer = session.RunOptions().observer) {
        // The observer gets only the name. A width is still checked for its range but has no
        // effect here.
        observer->OnShot(session, name);
    } else {
        fmt::print("shot {}\n", session.Shoot(name, width).string());
    }
}

std::string DescribeSeen(const Object& object, const std::vector<Patch>& patches) {
    // The first patch that is more than a picture gives the area, and only without one does the
    // first picture. An image 200 wide with a touch area 240 wide is thus listed as 240 wide and
    // touchable. The patches must not be empty.
    const auto touchable =
        std::ranges::find_if(patches, [](const Patch& patch) { return patch.kind != Patch::Kind::Picture; });
    const Rect area = (touchable != patches.end() ? *touchable : patches.front()).area;
    std::string line = fmt::format("{}  at {:.0f} {:.0f}  size {:.0f} {:.0f}", object.Path(), area.Center().x,
                                   area.Center().y, area.Width(), area.Height());
    if (touchable != patches.end()) line += "  touchable";
    if (const Handle<Text> text = object.Get<Text>()) line += fmt::format("  text \"{}\"", text->GetText());
    return line;
}

void Dump(Session& session, Arguments& arguments) {
    const std::string filter = arguments.IsEmpty() ? "" : arguments.Text();
    const auto print = [&](const std::string& line) {
        // The filter is held against the whole finished line, so it can match a path, a shown
        // text, a saved key or even the word touchable.
        if (line.find(filter) != std::string::npos) fmt::print("{}\n", line);
    };
    print("scene " + World::Current().SceneName());
    for (Object* object : World::Current().ActiveObjects()) {
        const std::vector<Patch> patches = OwnPatches(*object);
        // Objects without patches are left out, which also keeps DescribeSeen from reading the
        // front of an empty list.
        if (!patches.empty()) print(DescribeSeen(*object, patches));
    }
    for (const auto& [key, value] : session.Device().Preferences().All()) print(DescribeSaved(key, value));
}

const CommandRegistration shot("shot FILE [WIDTH]", When::Playing, Shot);
const CommandRegistration dump("dump [FILTER]", When::Anytime, Dump);

}  // namespace
}  // namespace play
