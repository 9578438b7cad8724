#pragma once

#include <map>

#include "customization/dressup/DressUpCatalogue.h"
#include "customization/dressup/DressUpChannels.h"
#include "engine/assets/Data.h"
#include "engine/scene/Component.h"

namespace customization {

class DressedPet;

/// The pet's wardrobe: previews items, keeps what is bought and worn, knows what may be worn together, and
/// dresses the pet again whenever a room asks. In a world it only puts that world's costume on.
class DressUpController : public Component, public DressUpChannels {
public:
    static void Describe(Schema<DressUpController>& schema);

    /// Puts on what the player has chosen, unless the pet is asleep in its pyjamas.
    void GetActiveData();
    /// Saves the category's current item as worn, and takes off what does not go with it.
    void SetActiveDataForCategory(CategoryType category);
    /// Makes the item the shown and chosen one, without saving. `DressUpCatalogue::noItem` clears both.
    void SetActiveElement(CategoryType category, int index);
    void SetItemBought(CategoryType category, int index);

    /// Previews the item, and tells the screens its name and what the action button would do.
    void ViewItem(CategoryType category, int index);
    /// Opens the category in the carousel.
    void SetPrevAndNextIndex(CategoryType category);
    void ViewNextItem(CategoryType category) { MoveCarousel(category, 1); }
    void ViewPreviousItem(CategoryType category) { MoveCarousel(category, -1); }

    /// Undresses the pet but for what it keeps on to wash.
    void DisableAllElements();
    void EquipPijamas(bool on);
    void EquipBathrobe(bool on);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void Subscribe();

    void Restore(CategoryType category);
    void EquipBathrobeInBathroom();
    void MoveCarousel(CategoryType category, int step);
    void PlayNextPrevItemSound(CategoryType category);

    /// Dresses the pet in the active items, as they look while `previewed` is the category on show.
    void ViewSimpleItem(CategoryType previewed);
    void ViewCostumeItem(int index);
    /// A costume or night clothes, with nothing else but the teeth and, if so asked, the mustache.
    void WearAlone(const Garment& garment, bool keepMustache);
    const DressUpItem& ActiveItem(CategoryType category);
    void Wear(const std::vector<const Garment*>& garments);

    Data<DressUpCatalogue> dressUpList;
    Handle<DressedPet> dressedPet;

    bool bathroomRobeIsEquiped = false;
    int carouselIndex = 0;
    std::map<CategoryType, size_t> changeSoundCounters;
};

}  // namespace customization
