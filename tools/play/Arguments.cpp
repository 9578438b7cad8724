/*
 * Turns the words of a script step into checked values, moving a span forward as words are taken.
 * Integer and Seconds build on Number, which builds on Text, so running out of words is caught in
 * one place. Errors go through Fail, which throws with the usage attached. The span does not own
 * its words, so they must outlive the reader.
 */
#include "Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace play {

// The whole text must be the number: "3s" leaves a tail and is refused. from_chars also accepts
// "inf" and "nan", hence the check for finite values.
std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool Arguments::NextIsNumber() const {
    // A quoted number counts as text here, so SecondsOr leaves it for the next reader and returns
    // its fallback.
    return !IsEmpty() && !words.front().quoted && ParseNumber(words.front().text);
}

std::string Arguments::Text() {
    if (IsEmpty()) Fail("the line ends too early");
    // exchange stores the shortened span and hands back the old one, whose front is the word
    // wanted.
    return std::exchange(words, words.subspan(1)).front().text;
}

double Arguments::Number() {
    const std::string text = Text();
    if (const auto number = ParseNumber(text)) return *number;
    Fail(fmt::format("\"{}\" is not a number", text));
}

int Arguments::Integer() {
    const double number = Number();
    // Checked before the cast, which is undefined for a double outside int. "1e3" passes as 1000,
    // while 2.5 fails, and so does -2147483648, because its magnitude is above the largest int.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        Fail(fmt::format("{} is not a 32-bit whole number", number));
    }
    return static_cast<int>(number);
}

double Arguments::Seconds() {
    constexpr double century = 100 * 365.25 * 24 * 3600;
    const double seconds = Number();
    if (seconds < 0 || seconds > century) Fail(fmt::format("{} is not a length of time", seconds));
    return seconds;
}

bool Arguments::Accept(std::string_view keyword) {
    // A mismatch takes nothing, so the caller can read the same word in another way.
    if (IsEmpty() || words.front().quoted || words.front().text != keyword) return false;
    words = words.subspan(1);
    return true;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> keywords) {
    std::string text = Text();
    if (std::ranges::find(keywords, text) == keywords.end()) {
        Fail(fmt::format("\"{}\" is not one of {}", text, fmt::join(keywords, ", ")));
    }
    return text;
}

std::span<const Word> Arguments::Rest() {
    return std::exchange(words, {});
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) Fail(fmt::format("\"{}\" is one word too many", words.front().text));
}

void Arguments::Fail(std::string_view reason) const {
    throw Failure(fmt::format("{}; write {}", reason, usage));
}

}  // namespace play
