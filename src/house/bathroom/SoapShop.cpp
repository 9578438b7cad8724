/*
 * Sells the soaps beside the bathtub and keeps track of which are owned. BuySoap either takes
 * coins and grants the soap at once, or remembers it in soapForVideo until the watched event
 * arrives; both ways end in Grant. SaveOnBathtubExit takes used special soaps away again. Only
 * isBought goes into the save, under a single key, and the buttons are refreshed after each change
 * to it.
 */
#include "house/bathroom/SoapShop.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedFlags.h"
#include "progression/Spending.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAds.h"

namespace house {
namespace {

using services::GameAds;

const ComponentRegistration<SoapShop> registration;

constexpr std::string_view unlockedKey = "UnlockedSponges";

}  // namespace

SoapShop::SoapShop()
    : carousel({.parameter = "MoveSponge",
                .left = {{0, 2}, {1, 5}, {2, 4}, {3, 1}},
                .right = {{-1, 3}, {0, 6}, {1, 7}, {2, 0}},
                .sounds = {SoundList::Switch_Soap, SoundList::Switch_Soap_2}}) {}

void SoapShop::Describe(Schema<SoapShop>& schema) {
    schema.Required("sponges", &SoapShop::sponges);
    schema.Required("tutorialSponge", &SoapShop::tutorialSponge);
    schema.Required("spongeHolder", &SoapShop::spongeHolder);
    schema.Required("spongeTutorialHolder", &SoapShop::spongeTutorialHolder);
    schema.Required("spongeButtonHolder", &SoapShop::spongeButtonHolder);
}

void SoapShop::OnWake() {
    // The tutorial's bottle is not added, so the carousel turns only the soaps on sale.
    for (const Sponge& sponge : sponges) carousel.AddItem({sponge.spongeObj, sponge.spongeButtonObj});
}

void SoapShop::OnEnable() {
    BathroomChannels::swipeSpongesEvent.Add(this, &SoapShop::MoveSponge);
    BathroomChannels::videoForSoapWatchedEvent.Add(this, &SoapShop::VideoWatchedRewardUser);
    LoadSoapState();
    SetSoapButtons();
    services::AdsManager::Instance()->LoadAd(GameAds::RewardedBathSoap());
}

void SoapShop::OnDisable() {
    BathroomChannels::swipeSpongesEvent.Clear();
    BathroomChannels::videoForSoapWatchedEvent.Clear();
}

// The tutorial's holder and the shop's two holders exclude each other, and hiding turns off all
// three. The carousel is laid out only when the shop shows.
void SoapShop::SetSpongeHolders(bool shown) {
    const bool selling = shown && !Constants::tutorial;
    spongeTutorialHolder->SetActive(shown && Constants::tutorial);
    spongeHolder->SetActive(selling);
    spongeButtonHolder->SetActive(selling);
    if (selling) carousel.PutItemsInSlots();
}

Sponge* SoapShop::FindSponge(const Object& collider) {
    for (Sponge& sponge : Constants::tutorial ? tutorialSponge : sponges) {
        if (collider.IsWithin(*sponge.spongeObj)) return &sponge;
    }
    return nullptr;
}

// Soaps without a button are passed over in the search. The test for no match has to stand before
// isBought, which would otherwise be read through the end iterator.
void SoapShop::BuySoap(const Object& button) {
    const auto sponge = std::ranges::find_if(sponges, [&](const Sponge& candidate) {
        return candidate.spongeButtonObj && button.IsWithin(*candidate.spongeButtonObj);
    });
    if (Constants::blockClickOnUI || sponge == sponges.end() || sponge->isBought) return;

    if (sponge->currencyType == CurrencyType::Video) {
        // Remembered here because the event for a watched video does not say which soap it was
        // for.
        soapForVideo = &*sponge;
        progression::ShowVideoIfOnline(GameAds::RewardedBathSoap());
    } else if (progression::PayOrOpenShop(CurrencyType::Coins, sponge->price,
                                          services::SpendPlacementTypeForLog::bathtub, sponge->spongeName)) {
        Grant(*sponge);
    }
}

void SoapShop::VideoWatchedRewardUser() {
    if (soapForVideo) Grant(*soapForVideo);
}

void SoapShop::Grant(Sponge& sponge) {
    sponge.isBought = true;
    // A soap used up in an earlier bath still carries this flag. Left set, it would make
    // SaveOnBathtubExit take the newly bought soap away even if it had not been touched.
    sponge.isUsed = false;
    SaveSoapState();
    SetSoapButtons();
}

void SoapShop::SaveOnBathtubExit() {
    for (Sponge& sponge : sponges) {
        if (sponge.isUsed && !sponge.isDefault) sponge.isBought = false;
    }
    SaveSoapState();
    SetSoapButtons();
}

void SoapShop::MoveSponge(SpongeMoveDirection direction) {
    if (Constants::blockClickOnUI || arrowsDisabled) return;
    if (direction == SpongeMoveDirection::Left) {
        carousel.TurnLeft();
    } else {
        carousel.TurnRight();
    }
}

void SoapShop::LoadSoapState() {
    // On the first run the starting flags are written, so the load that follows finds an entry.
    if (!PlayerPrefs::HasKey(unlockedKey)) SaveSoapState();
    LoadFlags(unlockedKey, sponges, &Sponge::isBought);
}

void SoapShop::SaveSoapState() const {
    SaveFlags(unlockedKey, sponges, &Sponge::isBought);
}

void SoapShop::SetSoapButtons() const {
    for (const Sponge& sponge : sponges) {
        // A soap with a button may lack a price text, but needs both button faces, which are used
        // below without a test.
        if (!sponge.spongeButtonObj) continue;
        if (sponge.priceTXT) sponge.priceTXT->SetText(std::to_string(sponge.price));
        sponge.standardButtonObj->SetActive(!sponge.isBought);
        sponge.amountHolder->SetActive(sponge.isBought);
    }
}

}  // namespace house
