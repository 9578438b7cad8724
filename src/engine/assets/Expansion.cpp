/*
 * Turns definitions as written into complete ones by working on trees of nodes. Substitute fills
 * in `$name` mentions, Merge lays one tree over another, and Inherit uses both: it fills in a
 * definition's parameters, expands its base in the same way, then lays its own fields on top.
 * ExpandRepeats uses the same substitution to make numbered or listed copies of an entry. Results
 * are built as new nodes, so the written ones can be shared.
 */
#include "engine/assets/Expansion.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/Arithmetic.h"
#include "engine/assets/Content.h"

namespace engine {
namespace {

/// A `$name` or `$(name)` within a text.
struct Mention {
    std::string_view name;
    size_t length;
};

// The text must start with the dollar. "$ab-c" gives the name "ab" and length 3, and "$(ab)c"
// gives "ab" and 5. Brackets are needed when a letter or digit follows the name. The min keeps the
// length within the text when the closing bracket is missing.
Mention MentionAt(std::string_view text) {
    const bool bracketed = text.starts_with("$(");
    const size_t start = bracketed ? 2 : 1;
    size_t end = start;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])) != 0) ++end;
    return {text.substr(start, end - start), std::min(bracketed ? end + 1 : end, text.size())};
}

/// A sum is worked out first, so that it stays one term of the text around it.
std::string Spelled(const Node& value) {
    const std::string text = value.AsString("");
    // The search starts at the second character, so the sign of "-3" does not make it a sum. With
    // n as "1+2", "$n*2" becomes "3*2" and not "1+2*2". Text that only looks like a sum, such as
    // "a/B", fails to evaluate and stays as it is.
    const bool isSum = text.find_first_of("+-*/%", 1) != std::string::npos;
    const std::optional<double> number = isSum ? Evaluate(text) : std::nullopt;
    return number ? fmt::format("{}", *number) : text;
}

std::string SubstituteText(std::string_view text, const Node& values) {
    std::string result;
    for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        const Mention mention = MentionAt(text.substr(dollar));
        result += text.substr(0, dollar);
        // An unknown name stays as written, so a later substitution can still fill it in. The text
        // put in is not searched again, so a value that mentions itself cannot loop.
        result +=
            values.Has(mention.name) ? Spelled(values[mention.name]) : text.substr(dollar, mention.length);
        text.remove_prefix(dollar + mention.length);
    }
    return result += text;
}

Node SubstituteScalar(const Node& scalar, const Node& values) {
    const std::string& text = scalar.AsString();
    if (text.find('$') == std::string::npos) return scalar;
    if (text.starts_with('$')) {
        const Mention mention = MentionAt(text);
        // A scalar that is nothing but one mention becomes the value node itself, so a parameter
        // can carry a map or a list.
        if (mention.length == text.size() && values.Has(mention.name)) return values[mention.name];
    }
    return scalar.WithText(SubstituteText(text, values));
}

bool IsRemoval(const Node& node) {
    return node.IsScalar() && node.AsString() == "remove";
}

Node AsFirstField(const Node& node) {
    return node.IsMap() || node.IsNull() ? node : node.WithEntries({{"", node}});
}

// Under a capitalised key, a lone value is short for the first field, which is stored under an
// empty key. A base of "a" overridden by {x: 1} thus becomes {"": a, x: 1} instead of losing "a".
// An empty override keeps the base there, while under other keys it replaces it.
Node MergeEntry(std::string_view key, const Node& base, const Node& overriding) {
    const bool capitalised = !key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0;
    if (!capitalised) return Merge(base, overriding);
    if (overriding.IsNull()) return base;
    if (base.IsMap() == overriding.IsMap()) return Merge(base, overriding);
    return Merge(AsFirstField(base), AsFirstField(overriding));
}

/// The values of the definition's own parameters. A default may use the parameters before it.
Node ParameterValues(const Node& params, const Node& arguments) {
    std::vector<Node::Entry> values;
    for (const auto& [name, fallback] : params.Entries()) {
        Node value = arguments.Has(name) ? arguments[name] : Substitute(fallback, params.WithEntries(values));
        values.push_back({name, std::move(value)});
    }
    return params.WithEntries(std::move(values));
}

Node InheritAtDepth(std::string_view kind, const Node& definition, const Node& arguments, int depth) {
    constexpr int deepestInheritance = 32;
    if (!definition.IsMap()) return definition;
    const Node& params = definition["params"];
    const Node filled = Substitute(definition.Without({"params"}), ParameterValues(params, arguments));

    std::vector<Node::Entry> passedOn;
    for (const Node::Entry& argument : arguments.Entries()) {
        // Arguments that this definition does not declare are meant for its base. If there is no
        // base left to take them, the first one is reported as an error.
        if (!params.Has(argument.key)) passedOn.push_back(argument);
    }
    const Node& from = filled["from"];
    // A clip or a gradient may have a `from` of its own that is a number or a list.
    if (!from.IsScalar() || from.IsNumber()) {
        if (passedOn.empty()) return filled;
        passedOn.front().value.Fail(
            fmt::format("{} has no parameter \"{}\"", definition.Where(), passedOn.front().key));
    }
    // A cycle of bases would otherwise recurse without end.
    if (depth > deepestInheritance) from.Fail("this inherits from itself");

    const Content& content = Content::Current();
    const Node written = content.Written(kind, content.Resolve(kind, from));
    // Arguments from further down win over this definition's own `with`.
    const Node baseArguments = Merge(filled["with"], arguments.WithEntries(std::move(passedOn)));
    // The base's `fragment` is left out, so whatever builds on it does not inherit that entry.
    const Node base = InheritAtDepth(kind, written.IsMap() ? written.Without({"fragment"}) : written,
                                     baseArguments, depth + 1);
    return Merge(base, filled.Without({"from", "with"}));
}

}  // namespace

Node Substitute(const Node& node, const Node& values) {
    if (values.Entries().empty() || node.IsNull()) return node;
    if (node.IsScalar()) return SubstituteScalar(node, values);
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items()) items.push_back(Substitute(item, values));
        return node.WithItems(std::move(items));
    }
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : node.Entries()) {
        // Keys are filled in too, so an entry's name can depend on a parameter.
        entries.push_back({SubstituteText(key, values), Substitute(value, values)});
    }
    return node.WithEntries(std::move(entries));
}

// Only two maps are combined; a list or scalar replaces the base whole. Entries of the base keep
// their places, and new ones go to the end.
Node Merge(const Node& base, const Node& overrides) {
    if (!base.IsMap() || !overrides.IsMap()) return overrides;
    std::vector<Node::Entry> merged(base.Entries().begin(), base.Entries().end());
    for (const auto& [key, value] : overrides.Entries()) {
        const auto existing = std::ranges::find(merged, key, &Node::Entry::key);
        if (existing == merged.end()) {
            merged.push_back({key, value});
        } else if (IsRemoval(value)) {
            merged.erase(existing);
        } else {
            existing->value = MergeEntry(key, existing->value, value);
        }
    }
    return overrides.WithEntries(std::move(merged));
}

Node Inherit(std::string_view kind, const Node& definition, const Node& arguments) {
    return InheritAtDepth(kind, definition, arguments, 0);
}

// "Lamp$i" with a repeat of 3 and a countFrom of 1 gives Lamp1, Lamp2 and Lamp3. An entry with
// neither `repeat` nor `each` comes back unchanged as the only one.
std::vector<Node::Entry> ExpandRepeats(const Node::Entry& entry) {
    const Node& written = entry.value;
    if (!written.Has("repeat") && !written.Has("each")) return {entry};

    const std::span<const Node> items = written["each"].Items();
    const int count = written["repeat"].AsInt(static_cast<int>(items.size()));
    const std::string counter = written["as"].AsString("i");
    const int first = written["countFrom"].AsInt(0);
    const Node body = written.Without({"repeat", "each", "as", "countFrom"});

    std::vector<Node::Entry> copies;
    for (int index = 0; index < count; ++index) {
        Node values = written.WithEntries({{counter, written.WithText(std::to_string(first + index))}});
        if (!items.empty()) {
            // When `repeat` exceeds the number of items, they start over: 5 copies of 2 items use
            // 0, 1, 0, 1, 0.
            const Node& item = items[index % items.size()];
            values = Merge(values, item.WithEntries({{item.IsMap() ? "entry" : "item", item}}));
            // The fields of a map item can be mentioned by their own names. They are merged last,
            // so they win over the counter and "entry".
            if (item.IsMap()) values = Merge(values, item);
        }
        copies.push_back({SubstituteText(entry.key, values), Substitute(body, values)});
    }
    return copies;
}

}  // namespace engine
