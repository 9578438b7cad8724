/*
 * Registers the commands that prepare, start, pass time in and end a life, with checks for the
 * current scene and for a wish to quit. Most of them read their arguments and leave the work to
 * Session. `seed` and `scene` also work before the game plays, when they only note what it is to
 * start with.
 */
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "Session.h"
#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace play {
namespace {

using engine::World;

void Seed(Session& session, Arguments& arguments) {
    // The seed is kept in either case, but a game that is already playing must also have its
    // random numbers seeded anew.
    session.seed = arguments.Integer();
    if (session.IsPlaying()) engine::Random::Seed(session.seed);
}

void GoToScene(Session& session, Arguments& arguments) {
    if (session.IsPlaying()) {
        World::Current().LoadScene(arguments.Text());
        // The next step runs a frame after the scene was asked for, not in the same one.
        session.StepFrame();
    } else {
        session.SetFirstScene(arguments.Text());
    }
}

void AddContent(Session& session, Arguments& arguments) {
    // The file is sought from the script's folder, not the working folder, unless the script gives
    // an absolute path, which replaces it.
    const std::filesystem::path path = session.RunOptions().script.parent_path() / arguments.Text();
    const std::filesystem::path folder = arguments.IsEmpty() ? "" : arguments.Text();
    const std::ifstream file(path);
    if (!file) throw Failure(fmt::format("{} cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    // Only the file's own name is kept: `content data/pets.json json` reads data/pets.json beside
    // the script and adds it as json/pets.json.
    engine::Content::Current().AddFile(folder / path.filename(), text.str());
}

void Kill(Session& session, Arguments& arguments) {
    const double secondsLater = arguments.SecondsOr(0);
    // A surplus word must fail here, before the session is killed.
    arguments.ExpectEnd();
    session.Kill(secondsLater);
}

Finding IsInScene(Session& /*session*/, Arguments& arguments) {
    const std::string& scene = World::Current().SceneName();
    return {scene == arguments.Text(), "the scene is " + scene};
}

Finding WantsToQuit(Session& session, Arguments& /*arguments*/) {
    const bool asked = session.Device().IsQuitRequested();
    return {asked, asked ? "the game has asked to quit" : "the game plays on"};
}

// Being settings, `seed` and `content` are repeated in each new life. `scene` is not, even when it
// was given before `start`.
const CommandRegistration seed("seed NUMBER", When::Setting, Seed);
const CommandRegistration content("content FILE [FOLDER]", When::Setting, AddContent);
const CommandRegistration scene("scene NAME", When::Anytime, GoToScene);
const CommandRegistration start("start", When::Anytime,
                                [](Session& session, Arguments&) { session.Start(); });
const CommandRegistration wait("wait SECONDS", When::Playing, [](Session& session, Arguments& arguments) {
    session.Wait(arguments.Seconds());
});
const CommandRegistration away("away SECONDS", When::Playing, [](Session& session, Arguments& arguments) {
    session.StayAway(arguments.Seconds());
});
const CommandRegistration quit("quit", When::Playing, [](Session& session, Arguments&) { session.Quit(); });
const CommandRegistration restart("restart [SECONDS-LATER]", When::Playing,
                                  [](Session& session, Arguments& arguments) {
                                      session.Restart(arguments.SecondsOr(0));
                                  });
const CommandRegistration kill("kill [SECONDS-LATER]", When::Playing, Kill);

// Checks are looked up apart from commands, so `scene` and `quit` can be both: `scene Shop` goes
// there, `expect scene Shop` only asks.
const CheckRegistration inScene("scene NAME", When::Playing, IsInScene);
const CheckRegistration wantsToQuit("quit", When::Playing, WantsToQuit);

}  // namespace
}  // namespace play
