#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A mistake in the content. Its text begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a content file, which remembers where it was written: nothing, a scalar, a list or an ordered
/// map. Nodes never change and are cheap to copy. Asking one for what it is not throws a ContentError.
class Node {
public:
    struct Entry;

    /// Nothing, written nowhere.
    Node();
    /// `file` is the path below the content folder.
    static Node Parse(std::string_view yaml, std::string file);

    /// New nodes that count as written where this one was.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;
    Node Without(std::initializer_list<std::string_view> keys) const;

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const { return !IsNull(); }

    /// A list's items. Nothing is an empty list, and anything else a list of itself.
    std::span<const Node> Items() const&;
    std::span<const Node> Items() const&& = delete;
    /// A map's entries in written order. Nothing is an empty map.
    std::span<const Entry> Entries() const;

    bool Has(std::string_view key) const;
    /// Nothing when the key is missing.
    const Node& operator[](std::string_view key) const;
    const Node& Required(std::string_view key) const;
    /// Fails on any other key.
    void AllowKeys(std::span<const std::string_view> keys) const;
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    const std::string& AsString() const;
    bool AsBool() const;
    /// Numbers may be arithmetic: + - * / % and brackets, and sin, cos (of degrees), sqrt, abs and floor.
    float AsFloat() const;
    int AsInt() const;
    bool IsNumber() const;
    /// One number stands for all components. A Vec3 of two numbers has z = 0.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    /// See Palette.
    Color AsColor() const;

    /// These give `fallback` for nothing.
    std::string AsString(std::string_view fallback) const;
    bool AsBool(bool fallback) const { return IsNull() ? fallback : AsBool(); }
    float AsFloat(float fallback) const { return IsNull() ? fallback : AsFloat(); }
    int AsInt(int fallback) const { return IsNull() ? fallback : AsInt(); }
    Vec2 AsVec2(Vec2 fallback) const { return IsNull() ? fallback : AsVec2(); }
    Vec3 AsVec3(Vec3 fallback) const { return IsNull() ? fallback : AsVec3(); }
    Color AsColor(Color fallback) const { return IsNull() ? fallback : AsColor(); }

    /// The position of this scalar among `names`, in any case.
    int AsChoice(std::span<const std::string_view> names) const;

    const std::string& File() const;
    int Line() const;
    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Of the value, wherever it is written; a palette colour counts by its name and its value.
    uint64_t Hash() const;

private:
    friend class NodeBuilder;
    struct Data;

    explicit Node(Data value);

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

}  // namespace engine
