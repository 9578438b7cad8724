/*
 * Adds the command that loads one of five worlds directly.
 */
#include "Vocabulary.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"

namespace play {
namespace {

using namespace framework;

/// Past the time machine and the selection.
const CommandRegistration visit("visit WORLD", When::Playing, [](Session&, Arguments& arguments) {
    const std::string name(arguments.OneOf({"Egypt", "Future", "Pirate", "Greece", "Stone"}));
    Constants::fromWorld = true;
    Constants::selectedWorld = ParseEnum<WorldRefId>(name).value();
    // The name serves two enums: "Egypt" is also the scene "Egypt_Scene". A name missing from
    // either makes value() throw.
    UIManager::Instance()->LoadWorld(ParseEnum<SceneReferenceId>(name + "_Scene").value());
});

}  // namespace
}  // namespace play
