/*
 * Plays one process's share of a script. Play opens a Session, repeats the earlier settings,
 * starts the game if the last life asked for that, and then runs the steps from progress.step on.
 * Its result becomes the exit code, which says whether the script passed, failed or needs another
 * life. Progress is shared by reference and moves on only after a step has succeeded, so Report
 * can name the one that failed.
 */
#include "Life.h"

#include <fmt/format.h>

#include <cstdlib>

#include "GameLog.h"
#include "Session.h"
#include "Vocabulary.h"

namespace play {
namespace {

const Command& CommandOf(const Step& step) {
    return FindCommand(step.words.front().text);
}

void Run(Session& session, const Step& step) {
    session.Run(CommandOf(step), std::span(step.words).subspan(1));
}

// Looks names up without running anything. For `expect not scene Shop` it finds expect, skips not,
// finds scene, and leaves Shop unread.
void CheckWords(const Step& step) {
    Arguments arguments(std::span(step.words).subspan(1), CommandOf(step).usage);
    const std::string& command = step.words.front().text;
    if (command != "expect" && command != "until") return;
    arguments.Accept("not");
    FindCheck(arguments.Text());
}

// This runs while another failure is being handled, so its own errors are printed and not thrown.
void ShootFailure(Session& session) {
    if (!session.IsPlaying()) return;
    try {
        fmt::print(stderr, "  screenshot: {}\n", session.Shoot("failure.png").string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "  no screenshot: {}\n", error.what());
    }
}

}  // namespace

void CheckVocabulary(std::span<const Step> steps) {
    for (const Step& step : steps) {
        try {
            CheckWords(step);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}\n  {}", step.Describe(), failure.what()));
        }
    }
}

Life::Life(std::span<const Step> scriptSteps, Options runOptions, std::filesystem::path runSaveFolder,
           Progress& runProgress)
    : steps(scriptSteps),
      options(std::move(runOptions)),
      saveFolder(std::move(runSaveFolder)),
      progress(runProgress) {}

void Life::Live() const {
    std::exit(static_cast<int>(Play()));
}

void Life::Report(std::string_view reason) const {
    // The step equals the number of steps once all are done, and quitting the game after that can
    // still fail.
    const std::string where = progress.step < steps.size()
                                  ? steps[progress.step].Describe()
                                  : fmt::format("{}: after the last line", options.script.string());
    fmt::print(stderr, "FAILED {}\n  {}\n", where, reason);
}

LifeEnd Life::Play() const {
    // Declared outside the try block so that the handler can still take a screenshot. It is empty
    // if the Session could not be made.
    std::optional<Session> session;
    try {
        session.emplace(options, saveFolder, progress);
        RestoreSettings(*session);
        // The flag is cleared before the start, so that PlaySteps counts on again. If it was set
        // during step 4, this life repeats the settings among steps 0 to 3, starts the game, and
        // goes on with step 5.
        if (std::exchange(progress.startAtOnce, false)) {
            session->Start();
            ++progress.step;
        }
        PlaySteps(*session);
        // This must come first: a session that has ended leaves the rest of the script to the next
        // life and is not asked to quit.
        if (session->HasEnded()) return LifeEnd::NextLife;
        if (session->IsPlaying()) session->Quit();
        return LifeEnd::ScriptPassed;
    } catch (const std::exception& error) {
        Report(error.what());
        if (session) ShootFailure(*session);
        // A game that has failed is not asked to tidy up, which could only bury the reason.
        std::_Exit(static_cast<int>(LifeEnd::ScriptFailed));
    }
}

void Life::RestoreSettings(Session& session) const {
    // Settings live in the process's memory, which a new life does not inherit. Other commands are
    // not repeated.
    for (const Step& step : steps.first(progress.step)) {
        if (CommandOf(step).when == When::Setting) Run(session, step);
    }
}

// A step that starts the game again stays the current one, so that a failure while starting names it.
void Life::PlaySteps(Session& session) const {
    while (progress.step < steps.size() && !session.HasEnded()) {
        ++progress.heartbeat;
        if (options.verbose) fmt::print("> {}\n", steps[progress.step].text);
        Run(session, steps[progress.step]);
        // Looking after each step lays a logged exception at the door of the step during which it
        // came.
        FailOnLoggedException();
        if (!progress.startAtOnce) ++progress.step;
    }
}

}  // namespace play
