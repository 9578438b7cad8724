/*
 * Spoils one saved value, or all of them, in a chosen way. Damage picks the keys and Damaged picks
 * the replacement, leaving the work to Shortened or Harmed. Both first ask AsArray whether a text
 * is really a packed array, so that its wrapping can survive while the content goes bad. The store
 * is committed once, after the last change.
 */
#include <fmt/format.h>

#include <limits>

#include "Session.h"
#include "framework/core/Base64.h"

namespace play {
namespace {

using Value = platform::PreferenceStore::Value;
using Bytes = std::vector<std::uint8_t>;

/// What each type of value becomes. An array keeps its type byte, and has every number after it replaced.
struct Harm {
    int whole;
    float real;
    std::string text;
    int inArrays;
};

constexpr int largestInt = std::numeric_limits<int>::max();

Harm HarmNamed(const std::string& name) {
    if (name == "negative") return {-7, -7e6f, "-9223372036854775807", -7};
    if (name == "huge")
        return {largestInt, std::numeric_limits<float>::max(), "4611686018427387903", largestInt};
    // Reached only for "garbage": the other ways of damage are handled before this function is
    // asked.
    return {77'777, std::numeric_limits<float>::quiet_NaN(), "{\"\xff%s <b>../", 77'777};
}

std::optional<Bytes> AsArray(const Value& value) {
    constexpr std::size_t shortest = 5;
    constexpr std::uint8_t lastType = 2;
    const auto* text = std::get_if<std::string>(&value);
    std::optional<Bytes> bytes = text ? framework::DecodeBase64(*text) : std::nullopt;
    // The shortest array is a type byte, from 0 to 2, and one four-byte number. This is a
    // judgement by shape: a plain text such as "AAAAAAAA" decodes to six zero bytes and passes as
    // an array too.
    return bytes && bytes->size() >= shortest && bytes->front() <= lastType ? bytes : std::nullopt;
}

Value Harmed(const Value& value, const Harm& harm) {
    if (std::holds_alternative<int>(value)) return harm.whole;
    if (std::holds_alternative<float>(value)) return harm.real;
    std::optional<Bytes> bytes = AsArray(value);
    if (!bytes) return harm.text;
    // Starts at 1 to keep the type byte.
    for (std::size_t at = 1; at < bytes->size(); ++at) {
        // Runs 0, 8, 16, 24 and starts over, which writes the number low byte first: -7 becomes F9
        // FF FF FF. The cast to unsigned keeps the shift free of the sign.
        const std::size_t shift = (at - 1) % sizeof(int) * 8;
        (*bytes)[at] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(harm.inArrays) >> shift);
    }
    return framework::EncodeBase64(*bytes);
}

/// An array of one element, half a text, or 0.
Value Shortened(const Value& value) {
    // Keeps the type byte and puts the number 1 after it, low byte first. These five bytes are
    // just enough for AsArray to accept the result again.
    if (const std::optional<Bytes> bytes = AsArray(value))
        return framework::EncodeBase64(Bytes{bytes->front(), 1, 0, 0, 0});
    // Halves round down, so five bytes become two, and a character of several bytes may be cut
    // apart.
    if (const auto* text = std::get_if<std::string>(&value)) return text->substr(0, text->size() / 2);
    return std::holds_alternative<int>(value) ? Value(0) : Value(0.0f);
}

Value Damaged(const Value& value, const std::string& how) {
    // Text turns into a whole number, and both kinds of number turn into text.
    if (how == "mistyped") return std::holds_alternative<std::string>(value) ? Value(3) : Value("3");
    if (how == "short") return Shortened(value);
    // Replaces the whole array by plain text. Harmed would keep it decodable and change only its
    // numbers.
    if (how == "garbage" && AsArray(value)) return HarmNamed(how).text;
    return Harmed(value, HarmNamed(how));
}

void Damage(Session& session, Arguments& arguments) {
    platform::PreferenceStore& store = session.Device().Preferences();
    // Accept passes over quoted words, so a key that is itself called all can be reached by
    // quoting it.
    const bool all = arguments.Accept("all");
    const std::string wanted = all ? "" : arguments.Text();
    const std::string how = arguments.OneOf({"missing", "mistyped", "garbage", "short", "negative", "huge"});
    if (!all && !store.HasKey(wanted)) arguments.Fail(fmt::format("\"{}\" is not saved", wanted));

    // A copy, because the loop deletes and sets keys in the store it came from.
    const platform::PreferenceStore::Values saved = store.All();
    for (const auto& [key, value] : saved) {
        if (!all && key != wanted) continue;
        if (how == "missing") {
            store.DeleteKey(key);
        } else {
            store.Set(key, Damaged(value, how));
        }
    }
    store.Commit();
}

const CommandRegistration damage("damage KEY|all missing|mistyped|garbage|short|negative|huge", When::Anytime,
                                 Damage);

}  // namespace
}  // namespace play
