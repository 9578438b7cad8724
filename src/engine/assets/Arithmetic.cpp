/*
 * Works out a sum directly while reading it, without building a tree. Sum calls Product, which
 * calls Factor, and a bracket leads back to Sum; this nesting gives the operators their
 * precedence. All of them consume the same remaining text, so the order of the calls is the order
 * of reading.
 */
#include "engine/assets/Arithmetic.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

/// Reads by recursive descent. Anything malformed becomes NaN, which spreads to the result.
class Calculator {
public:
    explicit Calculator(std::string_view text) : rest(text) {}

    // Text left over after a complete sum, as in "2 3", makes the whole malformed.
    double Whole() {
        const double value = Sum();
        SkipSpaces();
        return rest.empty() ? value : malformed;
    }

private:
    static constexpr double malformed = std::numeric_limits<double>::quiet_NaN();
    static constexpr double radiansPerDegree = std::numbers::pi / 180;

    double Sum() {
        double value = Product();
        while (true) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    // The loop applies operators from left to right, so "8 / 4 / 2" is 1 and not 4.
    double Product() {
        double value = Factor();
        while (true) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("/")) {
                value /= Factor();
            } else if (Take("%")) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        // The sign belongs to the factor alone, and signs may be stacked: "2 * --3" is 6.
        if (Take("-")) return -Factor();
        if (Take("+")) return Factor();
        if (Take("(")) return UpToBracket();
        if (Take("sin(")) return std::sin(UpToBracket() * radiansPerDegree);
        if (Take("cos(")) return std::cos(UpToBracket() * radiansPerDegree);
        if (Take("sqrt(")) return std::sqrt(UpToBracket());
        if (Take("abs(")) return std::abs(UpToBracket());
        if (Take("floor(")) return std::floor(UpToBracket());
        return Number();
    }

    double UpToBracket() {
        const double value = Sum();
        return Take(")") ? value : malformed;
    }

    double Number() {
        double value = malformed;
        // On failure from_chars leaves the value as it was, so it stays NaN.
        const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr;
        rest.remove_prefix(end - rest.data());
        return value;
    }

    bool Take(std::string_view token) {
        SkipSpaces();
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void SkipSpaces() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    std::string_view rest;
};

}  // namespace

// Infinity is refused along with NaN, so "1 / 0" gives nothing.
std::optional<double> Evaluate(std::string_view text) {
    const double value = Calculator(text).Whole();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace engine
