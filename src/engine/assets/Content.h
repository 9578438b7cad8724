#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace engine {

class Palette;

/// The content folder and what is baked from it. There is one at a time; any thread may read from it.
///
/// An asset has a kind and an address. `a/B.model.yaml` is the model `a/B`; the entry `C` of the collection
/// `a/B.models.yaml` is the model `a/B/C`. Any other file's kind is its extension: `a/B.svg` is the svg
/// `a/B`.
class Content {
public:
    /// `dataFolder` holds `content/` and `baked/`.
    explicit Content(std::string dataFolder);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    static Content& Current();
    static bool Exists();

    /// Adds a file that exists only in memory.
    void AddFile(const std::string& path, std::string text);

    bool Has(std::string_view kind, std::string_view address) const;
    /// Sorted; only those below `folder`, if one is given.
    std::vector<std::string> Addresses(std::string_view kind, std::string_view folder = {}) const;

    /// The full address that a scalar names. It is sought in the collection in which it is written, then from
    /// that file's folder and each folder above it. Fails when there is none; TryResolve gives "" instead.
    std::string Resolve(std::string_view kind, const Node& reference) const;
    std::string TryResolve(std::string_view kind, const Node& reference) const;

    /// The definition as it is written. Throws a ContentError when there is none.
    Node Written(std::string_view kind, std::string_view address) const;
    /// The definition with its `params` filled in and its `from` inherited.
    Node Definition(std::string_view kind, std::string_view address) const;
    /// The bytes of a file that is not YAML.
    std::string Text(std::string_view kind, std::string_view address) const;

    /// What the Baker of that kind made. Throws a ContentError when it is not there.
    std::string Baked(std::string_view kind, std::string_view address) const;
    std::string BakedPath(std::string_view kind, std::string_view address) const;
    /// Lets the content tool bring a baked file up to date just before it is read.
    std::function<void(std::string_view kind, std::string_view address)> beforeBakedRead;

    const Palette& Colors() const;

    /// The loaded asset under `key`, from `load` the first time. Main thread only.
    std::shared_ptr<void> Cached(const std::string& key, const std::function<std::shared_ptr<void>()>& load);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
