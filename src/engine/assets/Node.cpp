/*
 * Gives typed, checked access to content values. A Node is a pointer to constant Data, so copies
 * share it and the With functions build new Data with the old file and line. The As functions
 * narrow a value step by step, numbers through Evaluate and colours through the palette, and
 * whatever does not fit ends in Fail, which throws with the position of the offending node.
 */
#include "engine/assets/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/assets/Arithmetic.h"
#include "engine/assets/Content.h"
#include "engine/assets/NodeData.h"
#include "engine/assets/Palette.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Hash.h"

namespace engine {
namespace {

double AsNumber(const Node& node) {
    const std::optional<double> value = Evaluate(node.AsString());
    if (!value) node.Fail(fmt::format("\"{}\" is not a number", node.AsString()));
    return *value;
}

// A single number fills all four components, so 2 read as a Vec3 is (2, 2, 2). A list must have
// between `fewest` and `most` items, and those it lacks stay 0: [1, 2] as a Vec3 is (1, 2, 0).
// Nothing and maps fail.
Vec4 AsVector(const Node& node, size_t fewest, size_t most) {
    if (node.IsScalar()) return Vec4(node.AsFloat());
    const std::span<const Node> items = node.Items();
    if (!node.IsList() || items.size() < fewest || items.size() > most) {
        node.Fail(fmt::format("expected a list of {} numbers", most));
    }
    Vec4 vector(0);
    for (size_t index = 0; index < items.size(); ++index)
        vector[static_cast<int>(index)] = items[index].AsFloat();
    return vector;
}

// Before there is a Content, an empty palette still understands hexadecimal colours, but no names.
std::optional<Color> ParseColor(std::string_view text) {
    return Content::Exists() ? Content::Current().Colors().Parse(text) : Palette().Parse(text);
}

// Returns an empty text for long lists, so that the error message stays readable.
std::string Choices(std::span<const std::string_view> names) {
    constexpr size_t mostListed = 40;
    if (names.empty() || names.size() > mostListed) return "";
    return fmt::format("; expected one of: {}", fmt::join(names, ", "));
}

}  // namespace

// All default nodes share one Data, so making them allocates nothing but the first time, and the
// other methods can use `data` without a null check. A moved-from Node has lost its Data and must
// be assigned before it is used again.
Node::Node() {
    static const auto nothing = std::make_shared<const Data>();
    data = nothing;
}

Node::Node(Data value) : data(std::make_shared<const Data>(std::move(value))) {}

Node Node::WithText(std::string text) const {
    return Node(
        {.type = Data::Type::Scalar, .file = data->file, .line = data->line, .text = std::move(text)});
}

Node Node::WithItems(std::vector<Node> items) const {
    return Node(
        {.type = Data::Type::List, .file = data->file, .line = data->line, .items = std::move(items)});
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    return Node(
        {.type = Data::Type::Map, .file = data->file, .line = data->line, .entries = std::move(entries)});
}

Node Node::Without(std::initializer_list<std::string_view> keys) const {
    std::vector<Entry> kept;
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) kept.push_back(entry);
    }
    // When no key was dropped the same node is returned, which also keeps Nothing from turning
    // into an empty map.
    return kept.size() == Entries().size() ? *this : WithEntries(std::move(kept));
}

bool Node::IsNull() const {
    return data->type == Data::Type::Null;
}

bool Node::IsScalar() const {
    return data->type == Data::Type::Scalar;
}

bool Node::IsList() const {
    return data->type == Data::Type::List;
}

bool Node::IsMap() const {
    return data->type == Data::Type::Map;
}

std::span<const Node> Node::Items() const& {
    if (IsList() || IsNull()) return data->items;
    // The span points at this very Node, not at a copy, so it is valid only as long as the Node
    // is.
    return {this, 1};
}

std::span<const Node::Entry> Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
    return data->entries;
}

// A key written without a value counts here, though operator[] gives Nothing for it and Required
// rejects it. On a scalar or list this is false and does not fail.
bool Node::Has(std::string_view key) const {
    return std::ranges::find(data->entries, key, &Entry::key) != data->entries.end();
}

const Node& Node::operator[](std::string_view key) const {
    static const Node nothing;
    const auto found = std::ranges::find(data->entries, key, &Entry::key);
    return found == data->entries.end() ? nothing : found->value;
}

const Node& Node::Required(std::string_view key) const {
    const Node& value = (*this)[key];
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return value;
}

void Node::AllowKeys(std::span<const std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) {
            entry.value.Fail(fmt::format("unknown field \"{}\"{}", entry.key, Choices(keys)));
        }
    }
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    AllowKeys(std::span(keys.begin(), keys.size()));
}

const std::string& Node::AsString() const {
    if (!IsScalar()) Fail(IsNull() ? "a value is missing" : "expected a single value");
    return data->text;
}

std::string Node::AsString(std::string_view fallback) const {
    return IsNull() ? std::string(fallback) : AsString();
}

bool Node::AsBool() const {
    constexpr std::string_view names[] = {"false", "true"};
    return AsChoice(names) == 1;
}

float Node::AsFloat() const {
    return static_cast<float>(AsNumber(*this));
}

int Node::AsInt() const {
    const double value = AsNumber(*this);
    // The range is checked before the cast, which is undefined for a double that no int can hold.
    // `7 / 2` fails as 3.5, `8 / 2` gives 4.
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max()) {
        Fail(fmt::format("\"{}\" is not a whole number", AsString()));
    }
    return static_cast<int>(value);
}

bool Node::IsNumber() const {
    return IsScalar() && Evaluate(data->text).has_value();
}

Vec2 Node::AsVec2() const {
    return Vec2(AsVector(*this, 2, 2));
}

Vec3 Node::AsVec3() const {
    return Vec3(AsVector(*this, 2, 3));
}

Vec4 Node::AsVec4() const {
    return AsVector(*this, 4, 4);
}

Color Node::AsColor() const {
    // Three numbers are opaque. A list of any other length goes to AsVec4, which insists on four.
    if (IsList()) return Color::FromVec4(Items().size() == 3 ? Vec4(AsVec3(), 1) : AsVec4());
    const std::optional<Color> color = ParseColor(AsString());
    if (!color) Fail(fmt::format("\"{}\" is not a colour", AsString()));
    return *color;
}

int Node::AsChoice(std::span<const std::string_view> names) const {
    // A bare Null in YAML arrives as Nothing, so it is looked up by that word in case it is one of
    // the names. If it is not, AsString in the failure branch throws first and reports a missing
    // value.
    const std::string name = AsString("Null");
    const std::optional<int> index = detail::IndexOfName(names, name, true);
    if (!index) Fail(fmt::format("unknown value \"{}\"{}", AsString(), Choices(names)));
    return *index;
}

const std::string& Node::File() const {
    static const std::string nowhere;
    return data->file ? *data->file : nowhere;
}

int Node::Line() const {
    return data->line;
}

std::string Node::Where() const {
    return fmt::format("content/{}:{}", File(), Line());
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

uint64_t Node::Hash() const {
    constexpr uint64_t spread = 0x9E3779B97F4A7C15;
    uint64_t hash = HashText(data->text, emptyHash + static_cast<uint64_t>(data->type));
    // Text that reads as a colour also adds its components, so that editing a palette changes the
    // hash of the content that uses it although its text stays the same.
    if (const std::optional<Color> color = IsScalar() ? ParseColor(data->text) : std::nullopt) {
        hash = HashText(fmt::format("{} {} {} {}", color->r, color->g, color->b, color->a), hash);
    }
    // Multiplying before each child is added makes the order count: [a, b] and [b, a] hash
    // differently, and so do maps with the same entries in another order.
    for (const Node& item : data->items) hash = HashText("", hash * spread + item.Hash());
    for (const Entry& entry : data->entries) hash = HashText(entry.key, hash * spread + entry.value.Hash());
    return hash;
}

}  // namespace engine
