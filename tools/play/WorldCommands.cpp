#include "Vocabulary.h"
#include "framework/core/Constants.h"
#include "framework/ui/UIManager.h"

namespace play {
namespace {

using namespace framework;

void EnterWorld(Arguments& arguments) {
    const std::string name(arguments.OneOf({"Egypt", "Future", "Pirate", "Greece", "Stone"}));
    Constants::fromWorld = true;
    Constants::selectedWorld = ParseEnum<WorldRefId>(name).value();
    UIManager::Instance()->LoadWorld(ParseEnum<SceneReferenceId>(name + "_Scene").value());
}

/// Past the time machine and the selection.
const CommandRegistration visit("visit WORLD", When::Playing,
                                [](Session&, Arguments& arguments) { EnterWorld(arguments); });

/// As on the way back from the rope game.
const CommandRegistration revisit("revisit WORLD won|quit", When::Playing,
                                  [](Session&, Arguments& arguments) {
                                      EnterWorld(arguments);
                                      const bool won = arguments.OneOf({"won", "quit"}) == "won";
                                      // The world that is left clears the flag, and the loader lies between
                                      // the two.
                                      UIManager::Instance()->CallAfter(2 * Time::frameSeconds, [won] {
                                          Constants::fromSwingfall = true;
                                          Constants::playedSwingfall = won;
                                      });
                                  });

}  // namespace
}  // namespace play
