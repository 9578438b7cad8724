#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Script.h"

namespace play {

std::optional<double> ParseNumber(std::string_view text);

/// Reads the words of a step from left to right. A word that is missing or of the wrong kind is a Failure
/// that shows how the step is written.
class Arguments {
public:
    Arguments(std::span<const Word> stepWords, std::string stepUsage)
        : words(stepWords), usage(std::move(stepUsage)) {}

    bool IsEmpty() const { return words.empty(); }
    bool NextIsNumber() const;

    std::string Text();
    double Number();
    int Integer();
    /// A number that is not negative.
    double Seconds();
    double SecondsOr(double fallback) { return NextIsNumber() ? Seconds() : fallback; }

    /// Takes the next word if it is this one, unquoted.
    bool Accept(std::string_view keyword);
    /// Takes the next word, which must be one of these.
    std::string OneOf(std::initializer_list<std::string_view> keywords);
    std::span<const Word> Rest();

    void ExpectEnd() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    std::span<const Word> words;
    std::string usage;
};

}  // namespace play
