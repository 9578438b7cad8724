/*
 * Reads the catalogue files into a map from id to address and scene lists, once for each kind of
 * id. Load picks the section that belongs to the id type and lets ReadEntry turn each line into an
 * entry. The lookups then work on that map alone, so files are read only in Load.
 */
#include "framework/assets/Catalogue.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/assets/Schema.h"
#include "engine/assets/Template.h"

namespace framework {
namespace {

constexpr std::string_view catalogueKind = "catalogue";

// Only the type of the id matters here: the overload names the section, which is why Load can pass
// an empty id.
constexpr std::string_view SectionOf(DialogReferenceId /*id*/) {
    return "dialogs";
}
constexpr std::string_view SectionOf(UserInterfaceReferenceId /*id*/) {
    return "screens";
}
constexpr std::string_view SectionOf(ModelReferenceId /*id*/) {
    return "models";
}

// Takes a bare address or a mapping. A bare address leaves both scene lists empty, so such an item
// is loaded only on request.
CatalogueEntry ReadEntry(const Node& written) {
    const Node& path = written.IsScalar() ? written : written.Required("adressablePath");
    CatalogueEntry entry;
    // A wrong address must spoil only its own load, which will report it.
    entry.adressablePath = Content::Current().TryResolve(Template::kind, path);
    // Keeps the text as written, since DynamicHelper answers an empty path with a failure and
    // never tries the load.
    if (entry.adressablePath.empty()) entry.adressablePath = path.AsString();
    if (written.IsScalar()) return entry;

    written.AllowKeys({"adressablePath", "onSceneStartList", "preloadInScene"});
    entry.onSceneStartList = ReadAs<std::vector<SceneReferenceId>>(written["onSceneStartList"]);
    entry.preloadInScene = ReadAs<std::vector<SceneReferenceId>>(written["preloadInScene"]);
    return entry;
}

// The member pointer chooses which of the two lists is searched. An id comes out once even if its
// entry names the scene twice, and the map gives the ids in ascending order.
template <class Id>
std::vector<Id> IdsListing(const std::map<Id, CatalogueEntry>& entries,
                           std::vector<SceneReferenceId> CatalogueEntry::* list, SceneReferenceId scene) {
    std::vector<Id> ids;
    for (const auto& [id, entry] : entries) {
        if (std::ranges::count(entry.*list, scene) > 0) ids.push_back(id);
    }
    return ids;
}

}  // namespace

template <class Id>
Catalogue<Id> Catalogue<Id>::Load() {
    const Content& content = Content::Current();
    Catalogue catalogue;
    for (const std::string& address : content.Addresses(catalogueKind)) {
        const Node file = content.Written(catalogueKind, address);
        // All three sections are allowed although one is read, because the same file serves all
        // three kinds.
        file.AllowKeys({"dialogs", "screens", "models"});
        for (const auto& [name, written] : file[SectionOf(Id{})].Entries()) {
            // emplace keeps the first entry of an id and reports the second, which would otherwise
            // be dropped without a word.
            if (!catalogue.entries.emplace(ReadAs<Id>(written.WithText(name)), ReadEntry(written)).second) {
                written.Fail(name + " is in another catalogue already");
            }
        }
    }
    return catalogue;
}

// The empty path for an unknown id reaches the caller's callback as a failed load, unless the id
// is cached already.
template <class Id>
std::string Catalogue<Id>::ReturnAssetPath(Id id) const {
    const auto entry = entries.find(id);
    if (entry != entries.end()) return entry->second.adressablePath;
    Log::Error("No catalogue lists {} among its {}", EnumName(id), SectionOf(id));
    return {};
}

template <class Id>
std::vector<Id> Catalogue<Id>::LoadedOnStartOf(SceneReferenceId scene) const {
    return IdsListing(entries, &CatalogueEntry::onSceneStartList, scene);
}

template <class Id>
std::vector<Id> Catalogue<Id>::PreloadedIn(SceneReferenceId scene) const {
    return IdsListing(entries, &CatalogueEntry::preloadInScene, scene);
}

// The members are defined in this source file, so a new kind of id needs a line here to link,
// besides its own SectionOf.
template struct Catalogue<DialogReferenceId>;
template struct Catalogue<UserInterfaceReferenceId>;
template struct Catalogue<ModelReferenceId>;

}  // namespace framework
