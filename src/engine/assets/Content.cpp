/*
 * Indexes the content folder by kind and address, and reads files only when they are asked for.
 * Lookups go from the index to the parsed YAML, which is kept by path, so a collection is parsed
 * once for all its entries. Definitions then pass through inheritance, while baked files are read
 * from their own folder and unpacked. Loaded assets are kept in a separate cache, which outlives
 * changes to the files.
 */
#include "engine/assets/Content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/Expansion.h"
#include "engine/assets/Packing.h"
#include "engine/assets/Palette.h"

namespace engine {
namespace {

Content* currentContent = nullptr;

/// What a file's path says about it.
struct FileName {
    std::string address;
    std::string kind;
    bool isCollection = false;
};

// "a/B.models.yaml" loses ".yaml", splits at its last dot into "a/B" and "models", and as a
// collection drops the "s" to become the kind "model". Only YAML files can be collections, so the
// kind of "a/B.glass" keeps its "s". A plain "a/B.yaml" has the kind "yaml".
FileName ReadFileName(std::string_view path) {
    constexpr std::string_view yaml = ".yaml";
    const bool isYaml = path.ends_with(yaml);
    if (isYaml) path.remove_suffix(yaml.size());
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return {std::string(path), isYaml ? "yaml" : ""};

    FileName name{std::string(path.substr(0, dot)), std::string(path.substr(dot + 1))};
    name.isCollection = isYaml && name.kind.ends_with('s');
    if (name.isCollection) name.kind.pop_back();
    return name;
}

// Gives "" when there is no slash, which is what ends the walk up the folders in TryResolve.
std::string_view FolderOf(std::string_view address) {
    const size_t slash = address.rfind('/');
    return address.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string_view LastName(std::string_view address) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole address is the
    // name.
    return address.substr(address.rfind('/') + 1);
}

// The slash after the prefix matters: "a/Bc" is not below "a/B", and neither is "a/B" itself.
bool IsBelow(std::string_view address, std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    return folder.empty() || (address.starts_with(folder) && address.substr(folder.size()).starts_with('/'));
}

std::optional<std::string> ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

[[noreturn]] void FailMissing(std::string_view kind, std::string_view address) {
    throw ContentError(fmt::format("There is no {} \"{}\".", kind, address));
}

}  // namespace

struct Content::State {
    /// File paths by address.
    using Paths = std::map<std::string, std::string, std::less<>>;
    struct Files {
        Paths singles;
        Paths collections;
    };

    void Index(const std::string& path) {
        FileName name = ReadFileName(path);
        Files& files = kinds[name.kind];
        (name.isCollection ? files.collections : files.singles)[std::move(name.address)] = path;
        if (name.kind == "palette") palettePaths.insert(path);
    }

    // An unknown kind gives a shared empty set, so callers can search the result without a check.
    const Files& FilesOf(std::string_view kind) const {
        static const Files none;
        const auto found = kinds.find(kind);
        return found == kinds.end() ? none : found->second;
    }

    // A file added in memory hides the one on disk with the same path.
    std::string Read(const std::string& path) const {
        if (const auto added = addedFiles.find(path); added != addedFiles.end()) return added->second;
        std::optional<std::string> bytes = ReadFile(dataFolder + "/content/" + path);
        if (!bytes) throw ContentError(fmt::format("content/{}: cannot be read", path));
        return *std::move(bytes);
    }

    // Reading and parsing happen without the lock, so a slow file does not hold up other threads.
    // Two threads may therefore parse the same file; emplace keeps the first result, and both get
    // that one.
    Node Parsed(const std::string& path) {
        std::unique_lock lock(parsedMutex);
        if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
        lock.unlock();
        Node node = Node::Parse(Read(path), path);
        lock.lock();
        return parsed.emplace(path, std::move(node)).first->second;
    }

    // A file of its own wins over an entry in a collection. The collection's address must be the
    // address without its last part: "a/B/C" is sought as the entry "C" of "a/B".
    std::optional<Node> Find(std::string_view kind, std::string_view address) {
        const Files& files = FilesOf(kind);
        if (const auto single = files.singles.find(address); single != files.singles.end()) {
            return Parsed(single->second);
        }
        const auto collection = files.collections.find(FolderOf(address));
        if (collection == files.collections.end()) return std::nullopt;
        const Node entries = Parsed(collection->second);
        return entries.Has(LastName(address)) ? std::optional(entries[LastName(address)]) : std::nullopt;
    }

    void LoadPalette() {
        palette = {};
        // The palette at the top comes first, as the others may build on it.
        for (const bool atTop : {true, false}) {
            for (const std::string& path : palettePaths) {
                // The first round takes the paths without a folder and the second takes the
                // others, each in sorted order.
                if (FolderOf(path).empty() == atTop) palette.Add(Parsed(path));
            }
        }
    }

    std::string dataFolder;
    std::map<std::string, Files, std::less<>> kinds;
    std::map<std::string, std::string> addedFiles;
    std::set<std::string> palettePaths;
    Palette palette;
    std::mutex parsedMutex;
    std::unordered_map<std::string, Node> parsed;
    std::unordered_map<std::string, std::shared_ptr<void>> assets;
};

Content::Content(std::string dataFolder) : state(std::make_unique<State>()) {
    if (currentContent) throw std::logic_error("There can be only one content folder at a time.");
    state->dataFolder = std::move(dataFolder);
    const std::string root = state->dataFolder + "/content/";
    if (!std::filesystem::is_directory(root)) {
        throw ContentError(fmt::format("The game's content is missing from {}.", state->dataFolder));
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.is_regular_file()) state->Index(file.path().string().substr(root.size()));
    }
    state->LoadPalette();
    // Set last, so a constructor that throws leaves no current content behind.
    currentContent = this;
}

Content::~Content() {
    // The assets go while this is still the current content, as their destructors may ask for it.
    state->assets.clear();
    currentContent = nullptr;
}

Content& Content::Current() {
    if (!currentContent) throw std::logic_error("No content folder is open.");
    return *currentContent;
}

bool Content::Exists() {
    return currentContent != nullptr;
}

// The earlier parse must be dropped, or Parsed would go on giving the old text. Assets that are
// already loaded stay as they are.
void Content::AddFile(const std::string& path, std::string text) {
    state->addedFiles[path] = std::move(text);
    state->parsed.erase(path);
    state->Index(path);
    if (state->palettePaths.contains(path)) state->LoadPalette();
}

bool Content::Has(std::string_view kind, std::string_view address) const {
    // The index alone answers for a single file; only a possible collection entry needs parsing.
    return state->FilesOf(kind).singles.contains(address) || state->Find(kind, address).has_value();
}

std::vector<std::string> Content::Addresses(std::string_view kind, std::string_view folder) const {
    const State::Files& files = state->FilesOf(kind);
    std::set<std::string> found;
    for (const auto& [address, path] : files.singles) {
        if (IsBelow(address, folder)) found.insert(address);
    }
    for (const auto& [collection, path] : files.collections) {
        // The added slash lets a collection count as below its own address, so asking for the
        // folder "a/B" lists the entries of the collection "a/B".
        if (!IsBelow(collection + '/', folder)) continue;
        for (const Node::Entry& entry : state->Parsed(path).Entries())
            found.insert(collection + '/' + entry.key);
    }
    return {found.begin(), found.end()};
}

std::string Content::Resolve(std::string_view kind, const Node& reference) const {
    std::string address = TryResolve(kind, reference);
    if (address.empty()) reference.Fail(fmt::format("there is no {} \"{}\"", kind, reference.AsString()));
    return address;
}

// For "C" written in "a/B.models.yaml" this tries "a/B/C", then "a/C", then "C". The first match
// wins, so a nearer asset hides one of the same name further up.
std::string Content::TryResolve(std::string_view kind, const Node& reference) const {
    const std::string& name = reference.AsString();
    const std::string writtenIn = ReadFileName(reference.File()).address;
    for (std::string_view folder = writtenIn; !folder.empty(); folder = FolderOf(folder)) {
        std::string address = fmt::format("{}/{}", folder, name);
        if (Has(kind, address)) return address;
    }
    return Has(kind, name) ? name : "";
}

Node Content::Written(std::string_view kind, std::string_view address) const {
    const std::optional<Node> node = state->Find(kind, address);
    if (!node) FailMissing(kind, address);
    return *node;
}

Node Content::Definition(std::string_view kind, std::string_view address) const {
    return Inherit(kind, Written(kind, address));
}

std::string Content::Text(std::string_view kind, std::string_view address) const {
    const State::Paths& singles = state->FilesOf(kind).singles;
    const auto found = singles.find(address);
    if (found == singles.end()) FailMissing(kind, address);
    return state->Read(found->second);
}

std::string Content::Baked(std::string_view kind, std::string_view address) const {
    // Must come before the read, so that what the hook writes is what gets read.
    if (beforeBakedRead) beforeBakedRead(kind, address);
    const std::optional<std::string> packed = ReadFile(BakedPath(kind, address));
    if (!packed) throw ContentError(fmt::format("The {} \"{}\" has not been baked.", kind, address));
    return Unpack(*packed);
}

std::string Content::BakedPath(std::string_view kind, std::string_view address) const {
    return fmt::format("{}/baked/{}.{}.zst", state->dataFolder, address, kind);
}

const Palette& Content::Colors() const {
    return state->palette;
}

// No iterator is held while loading, because an asset may load others through this same cache and
// so change the map. If the load throws, nothing is stored and the next call tries again.
std::shared_ptr<void> Content::Cached(const std::string& key,
                                      const std::function<std::shared_ptr<void>()>& load) {
    if (const auto found = state->assets.find(key); found != state->assets.end()) return found->second;
    std::shared_ptr<void> asset = load();
    return state->assets.emplace(key, std::move(asset)).first->second;
}

}  // namespace engine
