#pragma once

#include <span>

#include "Options.h"
#include "Progress.h"
#include "Script.h"

namespace play {

class Session;

/// Finds the commands and checks that do not exist before any time is spent on playing.
void CheckVocabulary(std::span<const Step> steps);

/// Takes a script from where the last life left it to its end, a failure, or the next end of the game.
class Life {
public:
    Life(std::span<const Step> scriptSteps, Options runOptions, std::filesystem::path runSaveFolder,
         Progress& runProgress);

    /// Call it in a fresh process, which it ends with a LifeEnd.
    [[noreturn]] void Live() const;

    /// Prints the current step as having failed.
    void Report(std::string_view reason) const;

private:
    LifeEnd Play() const;
    void RestoreSettings(Session& session) const;
    void PlaySteps(Session& session) const;

    std::span<const Step> steps;
    Options options;
    std::filesystem::path saveFolder;
    Progress& progress;
};

}  // namespace play
