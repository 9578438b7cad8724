#include "Session.h"
#include "services/ads/AdsManager.h"
#include "services/store/IAPManager.h"

// These ask for an ad or a diamond pack as a feature's button would, so that the services' own scripts need
// not play their way to each feature. A feature's scripts tap its real buttons.

namespace play {
namespace {

void AskForAd(Session& /*session*/, Arguments& arguments) {
    const bool load = arguments.OneOf({"load", "show"}) == "load";
    const auto placement = engine::ParseEnum<services::AdPlacement>(arguments.Text());
    if (!placement) arguments.Fail("there is no such placement");

    services::AdsManager& ads = *services::AdsManager::Instance();
    if (load) {
        ads.LoadAd(services::GameAds::Of(*placement));
    } else {
        ads.ShowAd(services::GameAds::Of(*placement));
    }
}

void AskForPack(Session& /*session*/, Arguments& arguments) {
    services::IAPManager& store = *services::IAPManager::Instance();
    store.BuyConsumable(store.GetInAppName(arguments.Integer()));
}

const CommandRegistration ad("ad load|show PLACEMENT", When::Playing, AskForAd);
const CommandRegistration pack("pack NUMBER", When::Playing, AskForPack);

}  // namespace
}  // namespace play
