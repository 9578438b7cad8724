/*
 * Passes an item name from the SetItemNameText operation straight to the Text it refers to,
 * showing the name as it comes, with no lookup or translation.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// Shows the name of one item in a label.
class SingleAssetNameLocalizationHolder : public Component {
public:
    static void Describe(Schema<SingleAssetNameLocalizationHolder>& schema) {
        schema.Required("itemNameText", &SingleAssetNameLocalizationHolder::itemNameText);
        // The method is private, so code outside the class reaches it through this registered
        // name.
        schema.Operation("SetItemNameText", &SingleAssetNameLocalizationHolder::SetItemNameText);
    }

private:
    void OnDisable() override { Log::Info("red SingleAssetNameLocalizationHolder disabled"); }

    void SetItemNameText(std::string_view itemName) { itemNameText->SetText(itemName); }

    Handle<Text> itemNameText;
};

namespace {

const ComponentRegistration<SingleAssetNameLocalizationHolder> registration;

}  // namespace
}  // namespace framework
