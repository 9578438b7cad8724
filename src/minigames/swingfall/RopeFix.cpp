#include "engine/assets/ComponentRegistration.h"
#include "engine/rope/Rope.h"
#include "framework/core/Namespaces.h"

namespace minigames {

/// Makes the rope beside it the fine, supple kind that a candy hangs on.
class RopeFix : public Component {
public:
    static void Describe(Schema<RopeFix>& schema) {
        schema.Field("setNumberOfNodes", &RopeFix::setNumberOfNodes);
    }

private:
    static constexpr int refinement = 5;

    void OnWake() override {
        Rope& rope = *Owner().Get<Rope>();
        rope.nodeCount = setNumberOfNodes == 0 ? rope.nodeCount * refinement : setNumberOfNodes;
        rope.nodeDistanceOffset = 0;
        rope.nodeSize = 0.5f;
        rope.varyMassOnBreak = false;
        rope.maxDistanceOnly = true;
        rope.RequestUpdate();
    }

    /// 0 refines the rope's own count.
    int setNumberOfNodes = 0;
};

namespace {

const ComponentRegistration<RopeFix> registration;

}  // namespace
}  // namespace minigames
