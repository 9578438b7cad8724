#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"

namespace framework {

/// Lets the back key do what a tap on its object's button does, for a screen whose way out is a button.
class BackKeyButton : public Component {
public:
    static void Describe(Schema<BackKeyButton>& /*schema*/) {}

private:
    void OnUpdate() override {
        UIManager::Instance()->CheckBackButtonPress(this, [this] {
            const Handle<Button> button = Owner().Get<Button>();
            if (button && button->IsInteractable()) button->Click();
        });
    }
};

namespace {

const ComponentRegistration<BackKeyButton> registration;

}  // namespace
}  // namespace framework
