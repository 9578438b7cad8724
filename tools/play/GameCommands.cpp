#include "Vocabulary.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/UIManager.h"

// Short cuts past a journey that is not what a script is about.

namespace play {
namespace {

using namespace framework;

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

}  // namespace
}  // namespace play
