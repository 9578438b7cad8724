#include <vector>

#include "engine/assets/ComponentRegistration.h"
#include "framework/assets/AddressableManager.h"
#include "services/analytics/AnalyticsChannels.h"

namespace framework {

/// Shows in the loading scene the art that the progress loader is about to show, so that the two read as one.
class LoadingSceneProgress : public Component {
public:
    static void Describe(Schema<LoadingSceneProgress>& schema) {
        schema.Required("loaderObjs", &LoadingSceneProgress::loaderObjs);
    }

private:
    void OnEnable() override {
        ShowLoaderObject();
        services::AnalyticsChannels::logFTUEEvent.Raise("ftu1_003_animation_started");
    }

    void ShowLoaderObject() {
        loaderObjs.at(AddressableManager::Instance()->LoaderObjIndex())->SetActive(true);
    }

    /// In the order of the AddressableManager's.
    std::vector<Handle<Object>> loaderObjs;
};

namespace {

const ComponentRegistration<LoadingSceneProgress> registration;

}  // namespace
}  // namespace framework
