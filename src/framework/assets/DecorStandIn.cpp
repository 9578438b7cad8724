#include "engine/assets/ComponentRegistration.h"
#include "framework/assets/AddressableManager.h"
#include "framework/assets/DynamicHelper.h"

namespace framework {

/// Makes up the main scene's count of required assets with blanks, for rooms that ask for no decor parts.
class DecorStandIn : public DynamicHelper {
private:
    /// Long enough for the rooms to arrive and for their own requests to be answered.
    static constexpr float patienceSeconds = 0.2f;

    void OnEnable() override { Start(LoadBlanks()); }

    Sequence LoadBlanks() {
        co_await Seconds(patienceSeconds);
        const int missing = AddressableManager::Instance()->ItemsToLoadOnSceneStart();
        for (int blank = 0; blank < missing; ++blank) {
            LoadObjectsOnSceneStart("framework/scenes/Loadable", Owner(), blanks, blank);
        }
    }

    ItemCache blanks;
};

namespace {

const ComponentRegistration<DecorStandIn> registration;

}  // namespace
}  // namespace framework
