/*
 * Listens for the category that the wardrobe opens, lights its own shelf object if the category
 * matches, and passes the category on to the wardrobe's tabs.
 */
#include "engine/assets/ComponentRegistration.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/rooms/DressUpUIHelperChannels.h"

namespace customization {

/// A thing on the wardrobe's shelves, which lights up, together with its tab, while its category is open.
class DressUpCategory : public Component {
public:
    static void Describe(Schema<DressUpCategory>& schema) {
        schema.Required("itemCategory", &DressUpCategory::itemCategory);
        schema.Field("highlights", &DressUpCategory::highlights);
    }

private:
    void OnEnable() override {
        house::BedroomChannels::setSelectedCategoryEffectEvent.Add(this, &DressUpCategory::SetCategoryButton);
        // Starts dark: Null matches no real category, so the light waits for the next selection.
        SetCategoryButton(CategoryType::Null);
    }

    void OnDisable() override { house::BedroomChannels::setSelectedCategoryEffectEvent.Remove(this); }

    void SetCategoryButton(CategoryType category) {
        // Without a highlight object the tabs are not told either. Each component that has one
        // repeats the event.
        if (!highlights) return;
        house::DressUpUIHelperChannels::setActiveWardrobeUIEvent.Raise(category);
        highlights->SetActive(category == itemCategory);
    }

    CategoryType itemCategory = CategoryType::Head;
    Handle<Object> highlights;
};

namespace {

const ComponentRegistration<DressUpCategory> registration;

}  // namespace
}  // namespace customization
