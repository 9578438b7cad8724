/*
 * Registers commands that go straight to a scene, a dialog or a button's action, and settings that
 * alter a flag or a content record. The first three read an enum name through TakeId and hand the
 * value to the framework. The settings are run again in each new life, since Life repeats the
 * earlier steps marked When::Setting.
 */
#include "Vocabulary.h"
#include "engine/assets/Content.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/ButtonDispatch.h"
#include "framework/ui/UIManager.h"

// Short cuts past a journey that is not what a script is about.

namespace play {
namespace {

using namespace framework;

// Id must be given by the caller, as it cannot be deduced. The name is kept so that the failure
// can quote it.
template <class Id>
Id TakeId(Arguments& arguments) {
    const std::string name = arguments.Text();
    const std::optional<Id> id = ParseEnum<Id>(name);
    if (!id) arguments.Fail(fmt::format("\"{}\" is no {}", name, TypeName<Id>()));
    return *id;
}

const CommandRegistration travel("travel SCENE", When::Playing, [](Session&, Arguments& arguments) {
    SceneManager::Instance()->ActivateScene(TakeId<SceneReferenceId>(arguments));
});

const CommandRegistration dialog("dialog DIALOG", When::Playing, [](Session&, Arguments& arguments) {
    UIManager::Instance()->ActivateDialog(TakeId<DialogReferenceId>(arguments));
});

const CommandRegistration action("action ACTION", When::Playing, [](Session&, Arguments& arguments) {
    DispatchButtonAction(TakeId<ButtonController::ButtonActions>(arguments), UIManager::Instance()->Owner());
});

const CommandRegistration trophyDoor("trophydoor opens", When::Setting, [](Session&, Arguments& arguments) {
    arguments.OneOf({"opens"});
    Constants::blockForSoftLunch = false;
});

void AmendRecord(Session& /*session*/, Arguments& arguments) {
    Content& content = Content::Current();
    const std::string address = arguments.Text();
    const std::string old = arguments.Text();
    std::string text = content.Text("json", address);
    // Only the first occurrence is replaced, so OLD must be long enough to single out its place:
    // in `{"a":1,"b":1}` an OLD of `1` changes a and leaves b.
    const size_t place = text.find(old);
    if (place == std::string::npos) arguments.Fail(fmt::format("{} does not contain {}", address, old));
    // The record is read by its address without an ending, but added as a file with `.json`.
    content.AddFile(address + ".json", text.replace(place, old.size(), arguments.Text()));
}

const CommandRegistration amend("amend JSON-ADDRESS OLD NEW", When::Setting, AmendRecord);

}  // namespace
}  // namespace play
