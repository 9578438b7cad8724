/*
 * Registers the script checks that look at objects on the screen. Each handler reads its arguments
 * in the order that its registration string gives, and returns a verdict with a sentence on what
 * it found. The lookup goes through ObjectsNamed or Place; where an object is missing, all but
 * Tappable let Absent explain it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Patch.h"
#include "Place.h"
#include "Vocabulary.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace play {
namespace {

using namespace engine;

// Explains the first match only, even when several objects fit the path.
Finding Absent(const std::string& path) {
    const std::vector<Object*> objects = ObjectsNamed(path);
    if (objects.empty()) return {false, fmt::format("there is no object \"{}\"", path)};
    return {false, fmt::format("{} {}", objects.front()->Path(), ExplainAbsence(*objects.front()))};
}

Finding Visible(Session& /*session*/, Arguments& arguments) {
    const std::string path = arguments.Text();
    for (Object* object : ObjectsNamed(path)) {
        if (IsVisible(*object)) return {true, object->Path() + " is visible"};
    }
    return Absent(path);
}

Finding Active(Session& /*session*/, Arguments& arguments) {
    const std::string path = arguments.Text();
    const std::vector<Object*> objects = ObjectsNamed(path);
    // ObjectsNamed never mixes active and inactive objects, so the first one speaks for all of
    // them.
    if (objects.empty() || !objects.front()->IsActive()) return Absent(path);
    return {true, objects.front()->Path() + " is active"};
}

Finding Tappable(Session& /*session*/, Arguments& arguments) {
    const Place::Aim aim = Place(arguments).ToUse();
    if (!aim.point) return {false, aim.obstacle};
    return {true, fmt::format("a tap at {:.0f} {:.0f} reaches it", aim.point->x, aim.point->y)};
}

Finding Near(Session& /*session*/, Arguments& arguments) {
    constexpr float tolerancePixels = 10;
    const std::string path = arguments.Text();
    // Has to come after the path, as both take words from the same arguments. Point throws a
    // Failure when the place cannot be found, so that case never becomes a Finding.
    const Vec2 wanted = Place(arguments).ToMoveTo().Point();
    const std::vector<Object*> objects = ObjectsNamed(path);
    if (objects.empty()) return Absent(path);
    const Vec2 found(Camera::Main()->WorldToScreenPoint(objects.front()->Position()));
    // The limit itself still counts as near: 6 pixels across and 8 up make exactly 10.
    return {distance(found, wanted) <= tolerancePixels,
            fmt::format("it is at {:.0f} {:.0f}", found.x, found.y)};
}

std::vector<std::string> VisibleTexts(const std::string& path) {
    std::vector<std::string> texts;
    for (Object* object : ObjectsNamed(path)) {
        // Only objects with a patch are read, which leaves out those off screen. An object with
        // two patches gives its text twice, which cannot change the verdict of Reads.
        for (const Patch& patch : PatchesInTree(*object)) {
            const Handle<Text> text = patch.object->Get<Text>();
            if (text && text->IsEnabled()) texts.push_back(text->GetText());
        }
    }
    return texts;
}

Finding Reads(Session& /*session*/, Arguments& arguments) {
    const std::string path = arguments.Text();
    const bool partly = arguments.Accept("contains");
    const std::string wanted = arguments.Text();
    const std::vector<std::string> texts = VisibleTexts(path);
    if (texts.empty()) return Absent(path);

    const auto matches = [&](const std::string& text) {
        // With "contains", the wanted text 5 fits "15 coins"; without it, only "5" will do.
        return partly ? text.find(wanted) != std::string::npos : text == wanted;
    };
    return {std::ranges::any_of(texts, matches), fmt::format("it reads \"{}\"", fmt::join(texts, "\", \""))};
}

const CheckRegistration visible("visible OBJECT", When::Playing, Visible);
const CheckRegistration active("active OBJECT", When::Playing, Active);
const CheckRegistration tappable("tappable PLACE", When::Playing, Tappable);
const CheckRegistration near("near OBJECT PLACE", When::Playing, Near);
const CheckRegistration text("text OBJECT [contains] TEXT", When::Playing, Reads);

}  // namespace
}  // namespace play
