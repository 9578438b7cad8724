/*
 * Lets a script write the game's stored preferences and check them against expected values. Save
 * writes one typed value, or deletes the key, and commits. IsSaved looks the key up and passes
 * each comparison on the line to MeetsNextComparison, which picks the operator and has Compare
 * order the two values.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "DescribeSaved.h"
#include "Session.h"

namespace play {
namespace {

using Value = platform::PreferenceStore::Value;

void Save(Session& session, Arguments& arguments) {
    platform::PreferenceStore& store = session.Device().Preferences();
    const std::string key = arguments.Text();
    const std::string type = arguments.OneOf({"int", "float", "string", "none"});
    if (type == "int") store.SetInt(key, arguments.Integer());
    if (type == "float") store.SetFloat(key, static_cast<float>(arguments.Number()));
    if (type == "string") store.SetString(key, arguments.Text());
    if (type == "none") store.DeleteKey(key);
    store.Commit();
}

/// Floats count as equal when they agree to about five digits.
std::partial_ordering Compare(const Value& saved, const std::string& written) {
    constexpr double tolerance = 1e-5;
    if (const auto* text = std::get_if<std::string>(&saved)) {
        // Text is either equal or unordered: unordered makes != hold and every other operator
        // fail.
        return *text == written ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }
    const std::optional<double> number = ParseNumber(written);
    if (!number) return std::partial_ordering::unordered;
    if (const int* whole = std::get_if<int>(&saved)) return *whole <=> *number;

    const double real = std::get<float>(saved);
    // Absolute up to 1 and relative above it: a saved 0.1f matches a written 0.1, and 200000
    // matches whatever lies within 2 of it.
    const bool close = std::abs(real - *number) <= tolerance * std::max(1.0, std::abs(*number));
    return close ? std::partial_ordering::equivalent : real <=> *number;
}

bool MeetsNextComparison(const Value& saved, Arguments& arguments) {
    // Reads the value only when called, after the operator before it has been taken.
    const auto order = [&] { return Compare(saved, arguments.Text()); };
    if (arguments.Accept("<")) return std::is_lt(order());
    if (arguments.Accept("<=")) return std::is_lteq(order());
    if (arguments.Accept(">")) return std::is_gt(order());
    if (arguments.Accept(">=")) return std::is_gteq(order());
    if (arguments.Accept("!=")) return std::is_neq(order());
    // The operator may be left out, and then the value must be equal.
    arguments.Accept("==");
    return std::is_eq(order());
}

Finding IsSaved(Session& session, Arguments& arguments) {
    const auto& values = session.Device().Preferences().All();
    const std::string key = arguments.Text();
    const auto saved = values.find(key);
    if (saved == values.end()) {
        // Session::Run expects no words to be left, so the comparisons are dropped. A key that is
        // not saved fails even a !=.
        arguments.Rest();
        return {false, fmt::format("\"{}\" is not saved", key)};
    }
    // In the loop the comparison stands before `&& holds`, so its words are taken even after an
    // earlier one failed.
    bool holds = true;
    while (!arguments.IsEmpty()) holds = MeetsNextComparison(saved->second, arguments) && holds;
    return {holds, DescribeSaved(key, saved->second)};
}

const CommandRegistration save("save KEY int|float|string VALUE, or save KEY none", When::Anytime, Save);
const CheckRegistration saved("save KEY [[==|!=|<|<=|>|>=] VALUE]...", When::Anytime, IsSaved);

}  // namespace
}  // namespace play
