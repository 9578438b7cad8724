#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "minigames/whack/WhacAMoleController.h"

namespace minigames {

/// Keeps the text beside it showing whac-a-mole's clock, or else its hits and quota.
class WhackTrackStat : public Component {
public:
    static void Describe(Schema<WhackTrackStat>& schema) {
        schema.Field("trackTime", &WhackTrackStat::trackTime);
    }

private:
    void OnFirstFrame() override {
        if (const auto game = WhacAMoleController::instance) {
            game->textChanged.Add(this, &WhackTrackStat::TextChanged);
        }
    }

    void TextChanged() const {
        const Handle<WhacAMoleController> game = WhacAMoleController::instance;
        Owner().Get<Text>()->SetText(trackTime ? game->SecondsText() : game->MonstersText());
    }

    bool trackTime = false;
};

namespace {

const ComponentRegistration<WhackTrackStat> registration;

}  // namespace
}  // namespace minigames
