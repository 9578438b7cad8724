#include <string>
#include <vector>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "progression/ShopDialog.h"

namespace progression {
namespace {

/// A card that lists the special offers. It has no place in the dialog catalogue, so nothing opens it, and
/// it sells nothing; its content keeps the offers' pictures together.
class SpecialOfferDialog : public Component {
public:
    struct SpecialOffersClass {
        static void Describe(Schema<SpecialOffersClass>& schema) {
            schema.Field("special_name", &SpecialOffersClass::special_name);
            schema.Required("specialOfferType", &SpecialOffersClass::specialOfferType);
            schema.Required("special_holder", &SpecialOffersClass::special_holder);
            schema.Field("special_timer", &SpecialOffersClass::special_timer);
        }

        std::string special_name;
        ShopDialog::ShopSpecialOfferType specialOfferType{};
        Handle<Object> special_holder;
        Handle<Text> special_timer;
    };

    static void Describe(Schema<SpecialOfferDialog>& schema) {
        schema.Field("specialOffers", &SpecialOfferDialog::specialOffers);
    }

private:
    std::vector<SpecialOffersClass> specialOffers;
};

const ComponentRegistration<SpecialOfferDialog> registration;

}  // namespace
}  // namespace progression
