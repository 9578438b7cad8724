/*
 * Asks the player for a birth year and hands the age on. Waking up reads the year from the device,
 * fills the container with one entry per carousel panel, and selects the panel that the carousel
 * starts on. From then on the carousel's event drives the selection, and the selection decides
 * whether the confirm button can be pressed. Confirming works the age out and gives it to
 * acceptBtnAction, which the owner of the screen must have set by then, since calling an empty
 * std::function throws.
 */
#include "services/consent/NeutralAgeScreenWithNewScroll.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/PanelCarousel.h"
#include "platform/Device.h"
#include "services/analytics/AnalyticsManager.h"

namespace services {
namespace {

const ComponentRegistration<NeutralAgeScreenWithNewScroll> registration;

/// The year that the leading blank stands for.
constexpr int startYear = 1900;

// The year is that of the local calendar, so the UTC offset goes on before the time is cut down to
// whole days. At 23:30 UTC on 31 December, an offset of one hour already gives the new year.
int YearOnDevice() {
    const platform::Device& device = platform::Device::Current();
    const auto today = std::chrono::floor<std::chrono::days>(device.Now() + device.UtcOffset());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

}  // namespace

void NeutralAgeScreenWithNewScroll::Describe(Schema<NeutralAgeScreenWithNewScroll>& schema) {
    schema.Required("confirmBtn", &NeutralAgeScreenWithNewScroll::confirmBtn);
    schema.Required("yearContainer", &NeutralAgeScreenWithNewScroll::yearContainer);
    schema.Required("yearObj", &NeutralAgeScreenWithNewScroll::yearObj);
}

void NeutralAgeScreenWithNewScroll::OnWake() {
    // Must come first: the number of entries and every answer of YearOfPanel depend on it.
    currentYear = YearOnDevice();
    confirmBtn->clickedEvent.Add(this, &NeutralAgeScreenWithNewScroll::ConfirmBtnClicked);
    PanelCarousel::updateGDPRAgeGateValueEvent.Add(this, &NeutralAgeScreenWithNewScroll::SetSelectedYear);
    // The entries must exist before the selection below, which uses their number as its upper
    // limit.
    InitializeYearObjects();
    // The carousel reports only a change of panel.
    SetSelectedYear(std::min(PanelCarousel::ageGateStartingPanel, yearContainer->ChildCount() - 1));
}

void NeutralAgeScreenWithNewScroll::OnDestroy() {
    // The event belongs to the carousel class and not to one carousel, so it outlives this screen
    // and must not keep a handler that points to it.
    PanelCarousel::updateGDPRAgeGateValueEvent.Remove(this);
}

void NeutralAgeScreenWithNewScroll::InitializeYearObjects() {
    // Runs one step past the current year to add the closing blank. In 2024, index 0 is a blank, 1
    // to 124 are the years 1901 to 2024, and 125 is the other blank.
    for (int index = 0; startYear + index <= currentYear + 1; ++index) {
        const std::optional<int> year = YearOfPanel(index);
        Object& entry = yearObj->Instantiate(yearContainer);
        entry.name = year ? std::to_string(*year) : "Blank";
        entry.GetInChildren<Text>()->SetText(year ? entry.name : "");
    }
}

// The one place that turns a panel's index into a year, used for the labels as well as the
// selection, so that the two cannot drift apart. Blanks, and indices outside the list, give none.
std::optional<int> NeutralAgeScreenWithNewScroll::YearOfPanel(int index) const {
    const int year = startYear + index;
    return year > startYear && year <= currentYear ? std::optional(year) : std::nullopt;
}

void NeutralAgeScreenWithNewScroll::SetSelectedYear(int index) {
    selectedBirthYear = YearOfPanel(index);
    confirmBtn->interactable = selectedBirthYear.has_value();
    Log::Info("Selected year - {}", selectedBirthYear.value_or(0));
}

void NeutralAgeScreenWithNewScroll::ConfirmBtnClicked() {
    // A list that is still gliding has not reported its year yet, and a child would pass for 2010's.
    selectedBirthYear = YearOfPanel(yearContainer->GetInParents<PanelCarousel>()->GetNearestPanel());
    if (!selectedBirthYear) return;
    // Only the year is known, so the age is a plain difference: 2010 chosen in 2024 gives 14,
    // whether or not the birthday has passed.
    const int age = currentYear - *selectedBirthYear;
    Log::Error("User age is {}", age);
    AnalyticsManager::Instance()->LogFTUEEvent("ftu1_002_age_confirmed");
    acceptBtnAction(age);
}

}  // namespace services
