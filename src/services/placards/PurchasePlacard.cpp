/*
 * Shows the purchase sheet for as long as the local store has an offer open, asking the store anew
 * each frame and keeping no copy of the offer. The price text comes from the store, while the
 * number of diamonds comes from IAPManager, which knows the packs. Accepting or cancelling only
 * informs the store; the sheet disappears when a later update finds no offer.
 */
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/services/LocalServices.h"
#include "services/store/IAPManager.h"

namespace services {
namespace {

/// Draws the local store's purchase sheet, and passes the player's choice on.
class PurchasePlacard : public Component {
public:
    static void Describe(Schema<PurchasePlacard>& schema) {
        schema.Required("sheet", &PurchasePlacard::sheet);
        schema.Required("amountLabel", &PurchasePlacard::amountLabel);
        schema.Required("priceLabel", &PurchasePlacard::priceLabel);
        schema.Operation("Buy", &PurchasePlacard::Buy);
        schema.Operation("Cancel", &PurchasePlacard::Cancel);
    }

private:
    static platform::LocalPurchaseService& Store() { return platform::LocalServices::Current().purchases; }

    void OnUpdate() override {
        const platform::Product* offer = Store().Offer();
        sheet->SetActive(offer != nullptr);
        // Leaving here also leaves the back key's press untaken, so it still works elsewhere when
        // no sheet is up.
        if (!offer) return;
        amountLabel->SetText(std::to_string(IAPManager::Instance()->ReturnDiamondsByProductID(offer->id)));
        priceLabel->SetText(offer->localizedPriceText);
        // Comes last because cancelling may end the offer that the labels above are read from.
        if (Input::TakeKeyPress(Key::Back)) Cancel();
    }

    void Buy() { Store().AcceptOffer(); }
    void Cancel() { Store().CancelOffer(); }

    Handle<Object> sheet;
    Handle<Text> amountLabel;
    Handle<Text> priceLabel;
};

const ComponentRegistration<PurchasePlacard> registration;

}  // namespace
}  // namespace services
