/*
 * Shows the panel that fits the zone the camera has zoomed in on, and fills in price, timer and
 * unlock level as the channels report them. It reads staticActiveSinkUI when it is enabled, so the
 * zone must be chosen before the screen opens. For the toothbrush zone it announces the panel, and
 * ToothbrushRental answers with the button's face; for the other zones it passes their category on
 * to the dress-up channels. When disabled it removes its listeners and resets the zone to Null.
 */
#include <optional>

#include "customization/dressup/DressUpChannels.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/core/FormattingHelper.h"
#include "framework/ui/CoinReward.h"
#include "house/bathroom/SinkChannels.h"
#include "house/bathroom/SinkUIChannels.h"
#include "house/bedroom/BedroomChannels.h"
#include "house/rooms/DressUpUIHelper.h"

namespace house {
namespace {

using customization::DressUpChannels;

/// The screen of the sink's zoom zones: the front toothbrush's button, or the arrows and the buy-or-select
/// button for mustaches, rings and teeth.
class SinkUI : public DressUpUIHelper, public SinkUIChannels {
public:
    static void Describe(Schema<SinkUI>& schema) {
        schema.Inherit<DressUpUIHelper>();
        schema.Required("toothbrushHolder", &SinkUI::toothbrushHolder);
        schema.Required("mustachesAndRingsHolder", &SinkUI::mustachesAndRingsHolder);
        schema.Required("unlockAtLevelTXT", &SinkUI::unlockAtLevelTXT);
        schema.Required("freeButton", &SinkUI::freeButton);
        schema.Required("buyButton", &SinkUI::buyButton);
        schema.Required("videoButton", &SinkUI::videoButton);
        schema.Required("timerButton", &SinkUI::timerButton);
        schema.Required("priceTXT", &SinkUI::priceTXT);
        schema.Required("timerTXT", &SinkUI::timerTXT);
        schema.Required("coinReward", &SinkUI::coinReward);
    }

private:
    void OnEnable() override {
        setActiveButtonEvent.Add(this, &SinkUI::SetActiveButton);
        buttonSelectedEvent.Add(this, &SinkUI::ClickedOnButton);
        setToothbrushButtonEvent.Add(this, &SinkUI::SetToothbrushButton);
        updateToothbrushTimerEvent.Add(this, &SinkUI::UpdateTimer);
        setPriceEvent.Add(this, &SinkUI::SetPrice);
        rewardUserWithCoinsEvent.Add(this, &SinkUI::RewardUserWithCoins);
        DressUpChannels::showDressUpItemNameEvent.Add(this, &SinkUI::UpdateItemLevelUnlock);
        // Comes after the listeners are added: it may raise toothbrushPanelOpenedEvent, and the
        // button state and price that ToothbrushRental raises in reply would otherwise go unheard.
        SetActiveHolder();
    }

    void OnDisable() override {
        setActiveButtonEvent.Remove(this);
        buttonSelectedEvent.Remove(this);
        setToothbrushButtonEvent.Remove(this);
        updateToothbrushTimerEvent.Remove(this);
        setPriceEvent.Remove(this);
        rewardUserWithCoinsEvent.Remove(this);
        DressUpChannels::showDressUpItemNameEvent.Remove(this);
        // With Null, SetActiveHolder would show neither panel; CameraZoomZone chooses a zone again
        // before the next opening.
        staticActiveSinkUI = ActiveSinkUI::Null;
        DressUpChannels::getActiveDataEvent.Raise();
    }

    // Empty for Toothbrush and Null, which have no dress-up category.
    static std::optional<CategoryType> CategoryOf(ActiveSinkUI zone) {
        switch (zone) {
            case ActiveSinkUI::Mustaches: return CategoryType::Mustaches;
            case ActiveSinkUI::Rings: return CategoryType::Ring;
            case ActiveSinkUI::Teeth: return CategoryType::Teeth;
            default: return std::nullopt;
        }
    }

    // At most one holder ends up active. Rings, for example, makes brushing false and the category
    // Ring, so only the second holder shows; Null leaves both hidden.
    void SetActiveHolder() {
        const bool brushing = staticActiveSinkUI == ActiveSinkUI::Toothbrush;
        const std::optional<CategoryType> category = CategoryOf(staticActiveSinkUI);
        toothbrushHolder->SetActive(brushing);
        mustachesAndRingsHolder->SetActive(category.has_value());

        if (brushing) SinkChannels::toothbrushPanelOpenedEvent.Raise();
        if (category) {
            // Stored before the next event, which carries no category of its own.
            BedroomChannels::staticCategoryType = *category;
            DressUpChannels::getActiveDataEvent.Raise();
            DressUpChannels::setPrevAndNextIndexEvent.Raise(*category);
        }
    }

    // The four comparisons exclude each other, so each call shows one face and hides the other
    // three.
    void SetToothbrushButton(ToothbrushState state) {
        freeButton->SetActive(state == ToothbrushState::Free);
        buyButton->SetActive(state == ToothbrushState::Buy);
        videoButton->SetActive(state == ToothbrushState::Video);
        timerButton->SetActive(state == ToothbrushState::Timer);
    }

    void UpdateTimer(int seconds) { timerTXT->SetText(FormattingHelper::FormatTime(seconds)); }
    // ShowOffer sends a price for video brushes too, although the video face is then the one
    // shown.
    void SetPrice(int price) { priceTXT->SetText(std::to_string(price)); }
    void RewardUserWithCoins() { coinReward->Pay(); }

    void UpdateItemLevelUnlock(const std::string& /*name*/, int unlockLevel) {
        // Kept in Constants as well as shown, so the level of the item shown last can be read
        // outside this screen.
        Constants::unlockAtLevel = unlockLevel;
        unlockAtLevelTXT->SetText(std::to_string(unlockLevel));
    }

    Handle<Object> toothbrushHolder;
    Handle<Object> mustachesAndRingsHolder;
    Handle<Text> unlockAtLevelTXT;
    Handle<Object> freeButton;
    Handle<Object> buyButton;
    Handle<Object> videoButton;
    Handle<Object> timerButton;
    Handle<Text> priceTXT;
    Handle<Text> timerTXT;
    Handle<CoinReward> coinReward;
};

const ComponentRegistration<SinkUI> registration;

}  // namespace
}  // namespace house
