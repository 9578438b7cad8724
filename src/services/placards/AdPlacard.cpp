/*
 * Mirrors the state of the local ad service on screen by polling it every frame. A change of
 * full-screen format goes through Present, which resets the countdown, swaps the face and pauses
 * or resumes the game. While a card is up, the countdown runs and the close button or back key can
 * ask for it to end. Close only sets a flag; the service is told in a later update, and its change
 * of format then takes the card down.
 */
#include "services/placards/AdPlacard.h"

#include "engine/app/Application.h"
#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/services/LocalServices.h"

namespace services {
namespace {

const ComponentRegistration<AdPlacard> registration;

platform::LocalAdService& Ads() {
    return platform::LocalServices::Current().ads;
}

}  // namespace

void AdPlacard::Describe(Schema<AdPlacard>& schema) {
    schema.Required("banner", &AdPlacard::banner);
    schema.Required("card", &AdPlacard::card);
    schema.Required("faces", &AdPlacard::faces);
    schema.Required("countdown", &AdPlacard::countdown);
    schema.Required("countdownRing", &AdPlacard::countdownRing);
    schema.Required("countdownLabel", &AdPlacard::countdownLabel);
    schema.Required("finished", &AdPlacard::finished);
    schema.Required("countdownSeconds", &AdPlacard::countdownSeconds);
    schema.Operation("Close", &AdPlacard::Close);
    schema.Operation("ClickBanner", &AdPlacard::ClickBanner);
    schema.Operation("ClickCard", &AdPlacard::ClickCard);
}

void AdPlacard::OnWake() {
    Owner().KeepAcrossScenes();
    // Present pauses the game under a card, and without this the countdown would stop along with
    // it.
    Owner().SetRunsWhilePaused(true);
}

void AdPlacard::OnUpdate() {
    // The game must not wake to the very tap or key that closed the card.
    const bool inputIsOver = Input::Touches().empty() && !Input::KeyIsHeld(Key::Back);
    // The countdown stands still once closing is set, so holding the finger down cannot earn the
    // reward. Closing with 0.5 seconds left reports false however late the release comes.
    if (closing && inputIsOver) Ads().CloseFullScreen(secondsLeft <= 0);

    banner->SetActive(Ads().IsBannerShowing());
    if (presented != Ads().FullScreenFormat()) Present(Ads().FullScreenFormat());
    if (!presented || closing) return;

    secondsLeft -= Time::frameSeconds;
    ShowCountdown();
    if (Input::KeyWentDown(Key::Back)) Close();
}

void AdPlacard::Present(std::optional<platform::AdFormat> format) {
    presented = format;
    closing = false;
    // A format without an entry starts at 0 and so shows as finished at once.
    secondsInAll = secondsLeft = format && countdownSeconds.contains(*format) ? countdownSeconds[*format] : 0;
    // With no format, no face matches and all are hidden.
    for (const auto& [faceFormat, face] : faces) face->SetActive(faceFormat == format);
    card->SetActive(format.has_value());
    Application::SetPaused(PauseReason::FullScreenAd, format.has_value());
}

void AdPlacard::ShowCountdown() {
    countdown->SetActive(secondsLeft > 0);
    finished->SetActive(secondsLeft <= 0);
    // Also keeps the division below from running with a total of 0.
    if (secondsLeft <= 0) return;
    // With 1.2 of 5 seconds left, the ring is filled to 0.24 and the label, rounded up, reads 2,
    // so it never shows 0 while time remains.
    countdownRing->fillAmount = secondsLeft / secondsInAll;
    countdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
}

void AdPlacard::ClickBanner() {
    Ads().ClickBanner();
}

void AdPlacard::ClickCard() {
    Ads().ClickFullScreen();
}

}  // namespace services
