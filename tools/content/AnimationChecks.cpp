// What clips name on their objects is checked with the templates that play them.

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipPose.h"
#include "engine/assets/Pipeline.h"
#include "engine/particles/Effect.h"

namespace engine {
namespace {

template <class T>
void Load(const std::string& address) {
    T::Load(address);
}

void ReadPose(const std::string& address) {
    ClipPoseReader({}, false).Read(Content::Current().Definition("pose", address));
}

const Registered<ContentCheck> poseCheck({"pose", ReadPose});
const Registered<ContentCheck> clipCheck({AnimationClip::kind, Load<AnimationClip>});
const Registered<ContentCheck> animatorCheck({AnimatorGraph::kind, Load<AnimatorGraph>});
const Registered<ContentCheck> effectCheck({Effect::kind, Load<Effect>});

}  // namespace
}  // namespace engine
