/*
 * Stores what has happened in order of time and lets checks use it up. Both public checks turn
 * their arguments into a condition, and Take finds, describes and removes the oldest entry that
 * meets it. Every journal enters itself in one shared list, through which ForgetAll reaches them
 * all.
 */
#include "Journal.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {
namespace {

constexpr std::size_t entriesShown = 12;

// The list is made on first use, because journals at namespace scope in other files may be
// constructed before this file's own globals.
std::vector<Journal*>& Journals() {
    static std::vector<Journal*> journals;
    return journals;
}

std::string Describe(const Journal::Entry& entry) {
    std::string text = entry.text;
    for (const auto& [key, value] : entry.details) text += fmt::format(" {}={}", key, value);
    return text;
}

}  // namespace

Journal::Journal() {
    // Nothing takes the pointer out again, so a journal must live for as long as ForgetAll may be
    // called.
    Journals().push_back(this);
}

void Journal::ForgetAll() {
    for (Journal* journal : Journals()) journal->entries.clear();
}

void Journal::Record(std::string_view text, std::map<std::string, std::string> details) {
    entries.push_back({std::string(text), std::move(details)});
}

Finding Journal::TakeNamed(Arguments& arguments) {
    Entry wanted{arguments.Text(), {}};
    for (const Word& word : arguments.Rest()) {
        const std::size_t equals = word.text.find('=');
        if (equals == std::string::npos) arguments.Fail(fmt::format("\"{}\" is not KEY=VALUE", word.text));
        // The split is at the first equals sign: `url=a=b` means the key url with the value a=b.
        wanted.details[word.text.substr(0, equals)] = word.text.substr(equals + 1);
    }
    return Take([&](const Entry& entry) {
        // Both maps are sorted, as includes requires. Further details in the entry do no harm, and
        // with none wanted the name alone decides.
        return entry.text == wanted.text && std::ranges::includes(entry.details, wanted.details);
    });
}

Finding Journal::TakeContaining(Arguments& arguments) {
    const std::string part = arguments.Text();
    return Take([&](const Entry& entry) { return entry.text.find(part) != std::string::npos; });
}

Finding Journal::Take(const std::function<bool(const Entry&)>& matches) {
    if (const auto match = std::ranges::find_if(entries, matches); match != entries.end()) {
        // The entry is described before it is erased, which ends the life of what match points to.
        Finding finding{true, Describe(*match)};
        entries.erase(match);
        return finding;
    }
    std::string found = entries.empty() ? "none at all" : "only others, the latest being";
    for (const Entry& entry : std::span(entries).last(std::min(entries.size(), entriesShown))) {
        found += "\n    " + Describe(entry);
    }
    return {false, found};
}

}  // namespace play
