#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
}

namespace services {

/// The birth-year picker: a carousel of a blank, the years from 1901 to this one, and another blank.
class NeutralAgeScreenWithNewScroll : public Component {
public:
    static void Describe(Schema<NeutralAgeScreenWithNewScroll>& schema);

    void ActivateScreen() { Owner().SetActive(true); }
    void DeactivateScreen() { Owner().SetActive(false); }

    /// Hears the age when the player confirms a year.
    std::function<void(int age)> acceptBtnAction;

private:
    void OnWake() override;
    void OnDestroy() override;

    void InitializeYearObjects();
    std::optional<int> YearOfPanel(int index) const;
    void SetSelectedYear(int index);
    void ConfirmBtnClicked();

    Handle<Button> confirmBtn;
    Handle<Object> yearContainer;
    Asset<Template> yearObj;

    int currentYear = 0;
    /// None while a blank is centred.
    std::optional<int> selectedBirthYear;
};

}  // namespace services
