#pragma once

#include "engine/animation/BoundProperty.h"
#include "engine/animation/StateMachine.h"

namespace engine {

/// All that an animator forgets when it is reset: its parameters, its layers' states and the rest pose.
class AnimatorRun {
public:
    explicit AnimatorRun(const AnimatorGraph& definition);
    AnimatorRun(const AnimatorRun&) = delete;
    AnimatorRun& operator=(const AnimatorRun&) = delete;

    void SetParameter(std::size_t parameter, float value);
    StateMachine::Happenings Advance(float seconds, float speed);
    /// Blends the layers and moves the objects.
    void Pose(Object& root, float unit);
    /// Puts the objects back to rest, for good.
    void End();
    bool HasEnded() const { return ended; }

    const AnimatorGraph& graph;
    std::vector<float> values;
    std::vector<StateMachine> machines;

private:
    void Bind(Object& root);
    void BlendLayer(std::size_t layer, float unit);

    std::vector<BoundProperty> properties;
    /// For each layer, the properties that it may move.
    std::vector<std::vector<bool>> masks;
    bool ended = false;

    // Working space with an entry for each property, kept to spare each frame the allocations.
    std::vector<Vec4> pose;
    std::vector<Vec4> layerPose;
    std::vector<Vec4> statePose;
    std::vector<bool> moved;
};

}  // namespace engine
