#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Where a dialog, a screen or a model is found, and the scenes that bring it in unasked.
struct CatalogueEntry {
    std::string adressablePath;
    /// The scenes that load and show it behind the loader, as one of their required assets.
    std::vector<SceneReferenceId> onSceneStartList;
    /// The scenes that load it hidden, without counting it.
    std::vector<SceneReferenceId> preloadInScene;
};

/// The entries of one kind, gathered from the `.catalogue.yaml` files of all features.
template <class Id>
struct Catalogue {
    /// Throws a ContentError for a mistake, such as an id that is listed twice.
    static Catalogue Load();

    /// Logs an error and gives an empty path for an id that has no entry.
    std::string ReturnAssetPath(Id id) const;
    /// Both in the order of the ids.
    std::vector<Id> LoadedOnStartOf(SceneReferenceId scene) const;
    std::vector<Id> PreloadedIn(SceneReferenceId scene) const;

    std::map<Id, CatalogueEntry> entries;
};

using DialogContainer = Catalogue<DialogReferenceId>;
using UserInterfaceContainer = Catalogue<UserInterfaceReferenceId>;
using ModelContainer = Catalogue<ModelReferenceId>;

}  // namespace framework
