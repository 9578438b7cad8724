/*
 * Judges checks for scripts: `expect` looks once, `until` looks again after every frame until its
 * time is up. Both parse their words into an Expectation and throw a Failure that quotes its
 * latest finding. `forget` empties the journals.
 */
#include <fmt/format.h>

#include "Journal.h"
#include "Session.h"

namespace play {
namespace {

/// A check with its words, as they follow `expect` or `until`.
class Expectation {
public:
    // The words are consumed in the order in which the fields are declared below, so wanted, check
    // and words must keep that order.
    explicit Expectation(Arguments& arguments)
        : wanted(!arguments.Accept("not")), check(FindCheck(arguments.Text())), words(arguments.Rest()) {}

    /// Takes `within SECONDS` off the end.
    double TakeTimeLimit(const Arguments& arguments) {
        if (words.size() < 2 || words[words.size() - 2].text != "within")
            arguments.Fail("there is no time limit");
        // For `until scene Shop within 5` the words are Shop, within and 5: the last gives the
        // seconds, and only Shop is left for the check.
        const double seconds = Arguments(words.last(1), "within SECONDS").Seconds();
        words = words.first(words.size() - 2);
        return seconds;
    }

    bool IsMet(Session& session) {
        finding = session.Run(check, words);
        return finding.holds == wanted;
    }

    const std::string& Found() const { return finding.found; }

private:
    bool wanted;
    const Check& check;
    std::span<const Word> words;
    Finding finding;
};

void Expect(Session& session, Arguments& arguments) {
    Expectation expectation(arguments);
    if (!expectation.IsMet(session)) throw Failure("found: " + expectation.Found());
}

void Until(Session& session, Arguments& arguments) {
    Expectation expectation(arguments);
    const double seconds = expectation.TakeTimeLimit(arguments);
    // The check comes before the countdown, so 2 frames allow three looks, the last of them after
    // the second frame.
    for (auto framesLeft = Session::FramesIn(seconds); !expectation.IsMet(session); --framesLeft) {
        if (framesLeft == 0) throw Failure(fmt::format("found after {} s: {}", seconds, expectation.Found()));
        session.StepFrame();
    }
}

const CommandRegistration expect("expect [not] CHECK", When::Anytime, Expect);
const CommandRegistration until("until [not] CHECK within SECONDS", When::Playing, Until);
const CommandRegistration forget("forget", When::Anytime, [](Session&, Arguments&) { Journal::ForgetAll(); });

}  // namespace
}  // namespace play
