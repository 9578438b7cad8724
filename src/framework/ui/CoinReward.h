#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace framework {

/// The few coins that a wash or clean teeth earn. Its object's children are their pictures, which fly to the
/// wallet one after the other.
class CoinReward : public Component {
public:
    static void Describe(Schema<CoinReward>& schema);

    void Pay() { Start(CollectCoins()); }

private:
    void OnWake() override;
    void OnDisable() override;

    Sequence CollectCoins();
    Sequence AnimateCoins(int index);
    void PutCoinAway(int index);

    Handle<Object> coinsTarget;
    /// The children's local positions.
    std::vector<Vec3> coinHomes;
};

}  // namespace framework
