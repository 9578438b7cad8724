// Checks the dress-up catalogue, and shows its items on the pet.

#include <algorithm>

#include "content/preview/PreviewStudio.h"
#include "customization/dressup/DressedPet.h"
#include "engine/assets/Data.h"
#include "engine/assets/Template.h"
#include "framework/localization/ScriptableTextContainer.h"
#include "services/config/RemoteConfigController.h"

namespace customization {
namespace {

constexpr std::string_view catalogueAddress = "customization/dressup/Catalogue";

// Problems are logged, not thrown, so one run can report several for an item and goes on to the
// next.
void CheckItem(const DressUpItem& item, const DressUpEconomy& configured) {
    if (!ScriptableTextContainer::Instance().Find(item.itemName))
        Log::Error("There is no text '{}' to name an item.", item.itemName);
    if (configured != item)
        Log::Error("'{}' differs from its record in content/Analytics/Economy: {} {} from level {}.",
                   item.itemName, configured.price, EnumName(configured.currencyType),
                   configured.unlockAtLevel);
    if (item.skipItem && !item.isBought) Log::Error("'{}' is skipped, so it must be bought.", item.itemName);
}

// Registered for the kind \"data\", which is wider than this one catalogue, so other addresses are
// passed over.
void CheckCatalogue(const std::string& address) {
    if (address != catalogueAddress) return;

    const auto written = LoadData<DressUpCatalogue>(address);
    // The copy takes in the configured records while the original stays as written. CheckCatalogue
    // then pairs the two by category and index, so SetRCData must leave the order of the items
    // alone.
    DressUpCatalogue configured = written;
    configured.SetRCData(services::RemoteConfigController());
    for (const auto& category : written.categories) {
        for (int index = 0; index < category.Count(); ++index)
            CheckItem(category.dressUpItems[index], configured.Category(category.categoryType).Item(index));
    }
}

// Holds its garment by value. Preview passes the garment's address to the pet, so the list of
// exhibits has to outlive the dressing.
struct Exhibit {
    std::string category;
    std::string name;
    Garment garment;
};

std::vector<Exhibit> Exhibits(const DressUpCatalogue& catalogue, const std::vector<std::string>& wanted) {
    // These two garments are fields of the catalogue outside its categories, so they are listed by
    // hand, with one name serving as both category and item.
    std::vector<Exhibit> all{{"Pijamas", "Pijamas", catalogue.pijamas},
                             {"Bathrobe", "Bathrobe", catalogue.bathrobe}};
    for (const auto& category : catalogue.categories) {
        for (const DressUpItem& item : category.dressUpItems)
            all.push_back({std::string(EnumName(category.categoryType)), item.itemName, item});
    }
    // An empty request keeps everything. Otherwise a word must equal a category or an item name
    // exactly, and the order stays that of the catalogue, not of the request.
    std::erase_if(all, [&](const Exhibit& exhibit) {
        return !wanted.empty() && std::ranges::none_of(wanted, [&](const std::string& name) {
            return name == exhibit.category || name == exhibit.name;
        });
    });
    return all;
}

// Clears the stage first, so a reference returned by an earlier call must not be used after the
// next one.
DressedPet& StageMannequin(PreviewStudio& studio) {
    studio.ClearStage();
    // Doubled braces are literal ones to fmt. Without a --clip option the text becomes {from:
    // customization/dressup/Mannequin, with: {clip: house/pet/Basics/Breathe}}.
    const std::string mannequin = fmt::format("{{from: customization/dressup/Mannequin, with: {{clip: {}}}}}",
                                              studio.Option("clip", "house/pet/Basics/Breathe"));
    return *Template::LoadInline(Node::Parse(mannequin, "--clip")).Instantiate().GetInChildren<DressedPet>();
}

void Preview(const PreviewRequest& request) {
    PreviewStudio studio(request);
    auto catalogue = LoadData<DressUpCatalogue>(request.subjects.front().address);
    const std::vector<Exhibit> exhibits = Exhibits(catalogue, studio.Options("items"));
    studio.defaultSize = exhibits.size() > 12 ? 280 : 420;

    for (const Exhibit& exhibit : exhibits) {
        std::vector<const Garment*> worn{&exhibit.garment};
        // Other garments are shown with the first set of teeth, while an exhibit of teeth is worn
        // alone so that two sets never overlap.
        if (exhibit.category != "Teeth") worn.push_back(&catalogue.Category(CategoryType::Teeth).Item(0));
        // A new mannequin for each exhibit keeps the garments of the last one out of the picture.
        StageMannequin(studio).Wear(worn);
        studio.Play(studio.Number("time", 0));

        // Measured once the clip has been played to the requested time, as the pose shapes the
        // outline; the views of an exhibit then share this one measurement.
        const Silhouette silhouette = studio.Measure();
        for (const std::string& view : studio.Options("view", "15:5")) {
            studio.Shoot(silhouette, ViewAngle::Parse(view),
                         fmt::format("{}\n{} triangles", exhibit.name, silhouette.triangles));
        }
    }
    studio.Save();
}

const Registered<ContentCheck> check({.kind = "data", .run = CheckCatalogue});
const Registered<Previewer> previewer(
    {.kinds = {"data"},
     .help = "The dress-up catalogue on the pet: --items CATEGORY|NAME,...  "
             "--clip CLIP  --time SECONDS",
     .draw = Preview});

}  // namespace
}  // namespace customization
