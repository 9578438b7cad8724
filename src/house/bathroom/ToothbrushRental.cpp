/*
 * Rents out the toothbrushes on the carousel for a limited time. Coins or a watched video lead to
 * ToothbrushUnlocked, which saves the moment the rental began; SetTimer works out the rest from
 * that moment, so the rental also runs while the game is closed. ShowNextButton is where loading,
 * swiping, unlocking, opening the panel and coming back from a pause all meet: it stops the old
 * countdown and picks the button's face for the current brush. When Timer runs out, it locks the
 * brush and puts the offer back.
 */
#include "house/bathroom/ToothbrushRental.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedFlags.h"
#include "framework/core/SavedMoment.h"
#include "house/bathroom/SinkUIChannels.h"
#include "platform/Device.h"
#include "progression/Spending.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAds.h"
#include "services/analytics/AnalyticsManager.h"

namespace house {
namespace {

using services::GameAds;
using ToothbrushState = SinkUIChannels::ToothbrushState;

const ComponentRegistration<ToothbrushRental> registration;

constexpr std::string_view unlockedKey = "ToothbrushUnlocked";
constexpr std::string_view seededKey = "LoadedToothbrushUnlocked";
constexpr float turnSeconds = 0.5f;

// Each brush has its own entry: a constantID of 2 gives "SinkEnterTime2". Changing an ID would cut
// a running rental off from its saved start.
std::string RentalStartKey(const Toothbrush& brush) {
    return fmt::format("SinkEnterTime{}", brush.constantID);
}

}  // namespace

void Toothbrush::Describe(Schema<Toothbrush>& schema) {
    schema.Required("toothbrushName", &Toothbrush::toothbrushName);
    schema.Required("constantID", &Toothbrush::constantID);
    schema.Required("toothbrushObj", &Toothbrush::toothbrushObj);
    schema.Required("toothpasteFX", &Toothbrush::toothpasteFX);
    schema.Field("currencyType", &Toothbrush::currencyType);
    schema.Field("price", &Toothbrush::price);
    schema.Field("timeRemaining", &Toothbrush::timeRemaining);
}

ToothbrushRental::ToothbrushRental()
    : carousel({.parameter = "MoveToothbrush",
                .left = {{0, 0}, {1, 1}},
                .right = {{-1, 3}, {0, 2}},
                .sounds = {SoundList::Move_Toothbrush_1, SoundList::Move_Toothbrush_2}}) {}

void ToothbrushRental::Describe(Schema<ToothbrushRental>& schema) {
    schema.Required("toothbrush", &ToothbrushRental::toothbrush);
    schema.Required("toothbrushHolder", &ToothbrushRental::toothbrushHolder);
}

void ToothbrushRental::OnWake() {
    for (const Toothbrush& brush : toothbrush) carousel.AddItem({brush.toothbrushObj});
}

void ToothbrushRental::OnEnable() {
    SinkChannels::swipeToothbrushEvent.Add(this, &ToothbrushRental::MoveToothbrush);
    SinkChannels::unlockToothbrushEvent.Add(this, &ToothbrushRental::UnlockToothbrush);
    SinkChannels::watchedVideoForToothbrushEvent.Add(this, &ToothbrushRental::ToothbrushUnlocked);
    SinkChannels::toothbrushPanelOpenedEvent.Add(this, &ToothbrushRental::ShowNextButton);

    // The order matters: the remote offers can change a brush's currency, LoadUnlocked checks that
    // currency for free brushes, and ShowNextButton needs both results.
    SetRCData();
    LoadUnlocked();
    ShowNextButton();
    services::AdsManager::Instance()->LoadAd(GameAds::RewardedToothbrush());
}

void ToothbrushRental::OnPause(bool paused) {
    // The rental has run on meanwhile.
    if (!paused) ShowNextButton();
}

void ToothbrushRental::OnDisable() {
    SinkChannels::swipeToothbrushEvent.Clear();
    SinkChannels::unlockToothbrushEvent.Clear();
    SinkChannels::watchedVideoForToothbrushEvent.Clear();
    SinkChannels::toothbrushPanelOpenedEvent.Clear();
    // Reset here too, so that swipes are not blocked at the next opening if the delay did not get
    // to finish.
    blockSwipe = false;
}

void ToothbrushRental::SetShown(bool shown) {
    toothbrushHolder->SetActive(shown);
    if (shown) carousel.PutItemsInSlots();
}

// Locked brushes are left out, so the sink gets null for them and does not pick them up.
const Toothbrush* ToothbrushRental::FindUsable(const Object& collider) const {
    for (const Toothbrush& brush : toothbrush) {
        if (brush.isUnlocked && collider.IsWithin(*brush.toothbrushObj)) return &brush;
    }
    return nullptr;
}

void ToothbrushRental::SetRCData() {
    const auto offers = services::AnalyticsManager::RemoteConfig().Return_economy_mirror_shop().toothbrushes;
    // Offers belong to brushes by position. With four brushes and three offers, the fourth keeps
    // the price from its set-up; an offer that is not rewarded leaves the currency as it was.
    for (std::size_t index = 0; index < std::min(toothbrush.size(), offers.size()); ++index) {
        toothbrush[index].price = offers[index].item_price;
        if (offers[index].rewarded) toothbrush[index].currencyType = CurrencyType::Video;
    }
}

void ToothbrushRental::LoadUnlocked() {
    // Padded with false to the number of brushes, so a shorter save cannot be read past its end
    // and brushes it does not know start locked.
    const std::vector<bool> unlocked =
        PlayerPrefs::GetPaddedBoolArray(unlockedKey, false, static_cast<int>(toothbrush.size()));
    for (std::size_t index = 0; index < toothbrush.size(); ++index) {
        Toothbrush& brush = toothbrush[index];
        // Not even a damaged save locks a free brush, which could never be rented again.
        brush.isUnlocked = unlocked[index] || brush.currencyType == CurrencyType::Free;
    }

    // The marker makes this first save happen once; after that the flags are written only when a
    // rental begins or ends.
    if (PlayerPrefs::HasKey(seededKey)) return;
    PlayerPrefs::SetString(seededKey, "set");
    SaveUnlocked();
}

void ToothbrushRental::SaveUnlocked() const {
    SaveFlags(unlockedKey, toothbrush, &Toothbrush::isUnlocked);
}

void ToothbrushRental::MoveToothbrush(ToothbrushMoveDirection direction) {
    if (blockSwipe) return;
    if (direction == ToothbrushMoveDirection::Left) {
        carousel.TurnLeft();
    } else {
        carousel.TurnRight();
    }
    // Follows the turn, so that the button is chosen for the brush that has just become current.
    ShowNextButton();
    Start(DelayToothbrushMovement());
}

Sequence ToothbrushRental::DelayToothbrushMovement() {
    blockSwipe = true;
    co_await Seconds(turnSeconds);
    blockSwipe = false;
}

void ToothbrushRental::ShowNextButton() {
    // Timer locks whichever brush is current when it ends. A countdown left running after a swipe
    // would therefore lock the wrong one.
    clock.Stop();
    const Toothbrush& brush = GetCurrentToothbrush();
    if (!brush.isUnlocked) {
        ShowOffer();
    } else if (brush.currencyType == CurrencyType::Free) {
        SinkUIChannels::setToothbrushButtonEvent.Raise(ToothbrushState::Free);
    } else {
        SetTimer();
    }
}

void ToothbrushRental::ShowOffer() {
    const Toothbrush& brush = GetCurrentToothbrush();
    const bool forVideo = brush.currencyType == CurrencyType::Video;
    SinkUIChannels::setPriceEvent.Raise(brush.price);
    SinkUIChannels::setToothbrushButtonEvent.Raise(forVideo ? ToothbrushState::Video : ToothbrushState::Buy);
}

void ToothbrushRental::UnlockToothbrush() {
    const Toothbrush& brush = GetCurrentToothbrush();
    // Keeps a free brush, or one whose rental is still running, from being paid for again.
    if (brush.isUnlocked) return;

    if (brush.currencyType == CurrencyType::Video) {
        // Nothing is unlocked yet; that waits for watchedVideoForToothbrushEvent, which calls
        // ToothbrushUnlocked.
        progression::ShowVideoIfOnline(GameAds::RewardedToothbrush());
    } else if (progression::PayOrOpenShop(CurrencyType::Coins, brush.price,
                                          services::SpendPlacementTypeForLog::sink, brush.toothbrushName)) {
        ToothbrushUnlocked();
    }
}

void ToothbrushRental::ToothbrushUnlocked() {
    Toothbrush& brush = GetCurrentToothbrush();
    // Saved before ShowNextButton, because SetTimer reads this moment back to start the countdown.
    PlayerPrefs::SetString(RentalStartKey(brush), EncodeMoment(platform::Device::Current().Now()));
    brush.isUnlocked = true;
    SaveUnlocked();
    ShowNextButton();
}

void ToothbrushRental::SetTimer() {
    const Toothbrush& brush = GetCurrentToothbrush();
    const int64_t elapsed =
        SecondsSince(PlayerPrefs::GetString(RentalStartKey(brush)), platform::Device::Current().Now());
    // Despite its name, timeRemaining is the full length of a rental. With 600 seconds and 200
    // elapsed, 400 are left; with 700 elapsed the result is -100, and Timer ends the rental
    // without waiting.
    const int64_t timeLeft = brush.timeRemaining - elapsed;
    Log::Info("time left - {}, timeRemaining - {}, diff - {}", timeLeft, brush.timeRemaining, elapsed);
    // Raised before the countdown starts, so that for a rental already over the offer from Timer
    // has the last word.
    SinkUIChannels::setToothbrushButtonEvent.Raise(ToothbrushState::Timer);
    clock = Start(Timer(timeLeft));
}

Sequence ToothbrushRental::Timer(int64_t timeLeft) {
    // Counts down before it tests: 3 reports 2 and then 1, a second apart, and ends at 0. A start
    // of 1 or less reports nothing.
    while (--timeLeft > 0) {
        SinkUIChannels::updateToothbrushTimerEvent.Raise(static_cast<int>(timeLeft));
        co_await Seconds(1);
    }
    GetCurrentToothbrush().isUnlocked = false;
    SaveUnlocked();
    // Not ShowNextButton, which would stop the clock, and that is the very sequence running here.
    ShowOffer();
}

}  // namespace house
