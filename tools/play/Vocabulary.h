#pragma once

#include <functional>
#include <string>

#include "Arguments.h"

namespace play {

class Session;

/// When a command or a check may be used.
enum class When {
    Playing,  // Only after `start`.
    Anytime,
    Setting,  // Any time; and it is run again before `start` in each later life, so that it stays in force.
};

/// What a check saw. `found` is printed when that is not what the script wanted.
struct Finding {
    bool holds = false;
    std::string found;
};

/// A word of the script language with its meaning. The usage begins with the word: "wait SECONDS".
template <class Result>
struct Term {
    std::string usage;
    When when;
    std::function<Result(Session&, Arguments&)> run;
};

using Command = Term<void>;
using Check = Term<Finding>;

/// A constant of this type in any file under tools/play adds a command.
struct CommandRegistration {
    CommandRegistration(const char* usage, When when, decltype(Command::run) run);
};

/// Adds something that `expect` and `until` can ask. `until` asks it once a frame.
struct CheckRegistration {
    CheckRegistration(const char* usage, When when, decltype(Check::run) run);
};

/// Adds something to do in each life just before the first scene loads, such as listening to a channel.
struct StartRegistration {
    explicit StartRegistration(std::function<void(Session&)> action);
};

/// Both throw a Failure when there is no such word.
const Command& FindCommand(const std::string& name);
const Check& FindCheck(const std::string& name);

void RunStartActions(Session& session);

/// Every command and check, one a line.
std::string DescribeVocabulary();

}  // namespace play
