#include "engine/assets/ComponentRegistration.h"
#include "framework/core/NameContains.h"
#include "minigames/popit/PopItChannels.h"
#include "minigames/popit/PopItShelf.h"

namespace minigames {
namespace {

/// Says which toy a frame of the shelf shows.
struct PopitLoaderController : Component {
    static void Describe(Schema<PopitLoaderController>& schema) {
        schema.Required("popit", &PopitLoaderController::popit);
    }

    int popit = 0;
};

/// The pop-it scene: a still tap on a frame of the shelf opens its toy.
class Popit3DController : public PopItShelf, public PopItChannels {
public:
    Popit3DController() : PopItShelf({.lowestScroll = -1.55f, .shelfDelay = 0.1f}) {}

private:
    void OnEnable() override {
        PopItShelf::OnEnable();
        closePopItEvent.Add(this, &PopItShelf::ClosePopIt);
    }

    void OnDisable() override {
        PopItShelf::OnDisable();
        closePopItEvent.Clear();
    }

    void ClickedOn3DObject(Object& hit) override {
        if (disableClick || !NameContains(hit, "Frame")) return;
        LoadItem(hit.Get<PopitLoaderController>()->popit);
    }
};

const ComponentRegistration<PopitLoaderController> frameRegistration;
const ComponentRegistration<Popit3DController> registration;

}  // namespace
}  // namespace minigames
