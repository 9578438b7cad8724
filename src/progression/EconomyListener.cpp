#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "progression/EconomyManager.h"

namespace progression {
namespace {

/// Writes one balance of the wallet into the Text beside it.
class EconomyListener : public Component {
public:
    static void Describe(Schema<EconomyListener>& schema) {
        schema.Field("currency", &EconomyListener::currency);
    }

private:
    void OnEnable() override {
        const Handle<EconomyManager> wallet = EconomyManager::Instance();
        if (!wallet) return;
        wallet->balanceChangedEvent.Add(this, &EconomyListener::SetText);
        SetTextInstant();
    }

    void OnDisable() override {
        if (EconomyManager::HasInstance()) EconomyManager::Current()->balanceChangedEvent.Remove(this);
    }

    /// The held balance, at once.
    void SetTextInstant() { Show(EconomyManager::Current()->ReturnCurrencyValue(currency)); }
    /// The shown balance, at each step of its count.
    void SetText() { Show(EconomyManager::Current()->ReturnCurrentCurrencyValue(currency)); }
    void Show(int balance) const { Owner().Get<Text>()->SetText(std::to_string(balance)); }

    CurrencyType currency = CurrencyType::Coins;
};

const ComponentRegistration<EconomyListener> registration;

}  // namespace
}  // namespace progression
