/*
 * Holds the words of the script language and the actions that begin each life. Registration
 * constants fill these stores while they are constructed, and the lookups read them later.
 * Commands and checks live in separate maps, so one word may be both.
 */
#include "Vocabulary.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace play {
namespace {

// Built on the first call, so a registration in another file can use it whatever the order in
// which files initialise their constants.
template <class T>
std::map<std::string, T>& Terms() {
    static std::map<std::string, T> terms;
    return terms;
}

std::vector<std::function<void(Session&)>>& StartActions() {
    static std::vector<std::function<void(Session&)>> actions;
    return actions;
}

template <class T>
void Add(const T& term) {
    // "wait SECONDS" is filed under "wait". A usage without a space is taken whole, because substr
    // accepts npos as its length.
    const std::string name = term.usage.substr(0, term.usage.find(' '));
    if (!Terms<T>().emplace(name, term).second) throw std::logic_error(name + " is registered twice");
}

template <class T>
const T& Find(const std::string& name, std::string_view kind) {
    const auto found = Terms<T>().find(name);
    if (found != Terms<T>().end()) return found->second;
    throw Failure(fmt::format("there is no {} \"{}\"; pibbo-play --help lists them", kind, name));
}

}  // namespace

CommandRegistration::CommandRegistration(const char* usage, When when, decltype(Command::run) run) {
    Add(Command{usage, when, std::move(run)});
}

CheckRegistration::CheckRegistration(const char* usage, When when, decltype(Check::run) run) {
    Add(Check{usage, when, std::move(run)});
}

StartRegistration::StartRegistration(std::function<void(Session&)> action) {
    StartActions().push_back(std::move(action));
}

const Command& FindCommand(const std::string& name) {
    return Find<Command>(name, "command");
}

const Check& FindCheck(const std::string& name) {
    return Find<Check>(name, "check");
}

void RunStartActions(Session& session) {
    // Runs in order of registration, which is not fixed between files, so actions must not depend
    // on one another.
    for (const auto& action : StartActions()) action(session);
}

std::string DescribeVocabulary() {
    std::string text = "Commands:\n";
    for (const auto& [name, command] : Terms<Command>()) text += fmt::format("  {}\n", command.usage);
    text += "Checks:\n";
    for (const auto& [name, check] : Terms<Check>()) text += fmt::format("  {}\n", check.usage);
    return text;
}

}  // namespace play
