/*
 * Steps the layers of an animator and blends their clips into one pose. Advance moves the state
 * machines on; Pose starts from rest, lets each layer work on the result of those before it, and
 * only then writes to the objects. Binding to the objects waits for the first Pose, and End is
 * final.
 */
#include "engine/animation/AnimatorRun.h"

namespace engine {

// The values are filled first, because the machines are built with them.
AnimatorRun::AnimatorRun(const AnimatorGraph& definition) : graph(definition) {
    for (const AnimatorGraph::Parameter& parameter : graph.parameters) values.push_back(parameter.initial);
    for (const AnimatorGraph::StateLayer& layer : graph.layers) machines.emplace_back(layer, values);
}

// Reselects even when the value is unchanged, so that setting the same id again can restart a
// state.
void AnimatorRun::SetParameter(std::size_t parameter, float value) {
    values[parameter] = value;
    for (std::size_t layer = 0; layer < machines.size(); ++layer) {
        if (graph.layers[layer].selector == parameter) machines[layer].Reselect();
    }
}

StateMachine::Happenings AnimatorRun::Advance(float seconds, float speed) {
    StateMachine::Happenings happenings;
    for (StateMachine& machine : machines) machine.Advance(seconds, speed, happenings);
    // Cleared only after each layer has moved on, so that one trigger can serve several layers in
    // the same step.
    for (const std::size_t trigger : happenings.usedTriggers) values[trigger] = 0;
    return happenings;
}

void AnimatorRun::Pose(Object& root, float unit) {
    // The masks show whether binding is done, as they get an entry for each layer; the properties
    // may stay empty after it, when no clip moves anything.
    if (masks.empty()) Bind(root);
    pose.clear();
    for (const BoundProperty& property : properties) pose.push_back(property.Rest());
    moved.assign(properties.size(), false);
    for (std::size_t layer = 0; layer < machines.size(); ++layer) {
        if (machines[layer].weight > 0) BlendLayer(layer, unit);
    }
    // Showing an object runs its code, which may end this run.
    for (std::size_t index = 0; index < properties.size() && !ended; ++index) {
        if (moved[index]) {
            properties[index].Drive(pose[index]);
        } else {
            properties[index].Release();
        }
    }
}

void AnimatorRun::End() {
    // Set before the release, so that a Pose still in progress stops driving properties.
    ended = true;
    for (BoundProperty& property : properties) property.Release();
}

void AnimatorRun::Bind(Object& root) {
    for (const AnimatedProperty& property : graph.properties) properties.emplace_back(property, root);
    for (const AnimatorGraph::StateLayer& layer : graph.layers) {
        std::vector<bool>& mask = masks.emplace_back(properties.size(), layer.mask.IsNull());
        for (const Node& name : layer.mask.Items()) {
            const Handle<Object> branch = root.FindDescendant(name.AsString());
            for (std::size_t index = 0; branch && index < properties.size(); ++index) {
                if (properties[index].IsWithin(*branch)) mask[index] = true;
            }
        }
    }
}

// Playbacks are laid over each other in turn by their share, then the result over the pose by the
// layer's weight. For a property that blends linearly, from a pose of 0, states giving 10 at share
// 1 and 20 at share 0.25 make 12.5; a weight of 0.5 leaves 6.25.
void AnimatorRun::BlendLayer(std::size_t layer, float unit) {
    const auto blend = [this](std::vector<Vec4>& into, const std::vector<Vec4>& other, float share) {
        for (std::size_t index = 0; index < into.size(); ++index) {
            into[index] = properties[index].Blend(into[index], other[index], share);
        }
    };
    layerPose = pose;
    for (const StateMachine::Playback& playback : machines[layer].Playbacks()) {
        const AnimationClip& clip = *playback.state->clip;
        // Starting from the pose so far lets properties that this clip does not move keep what the
        // lower layers gave them.
        statePose = pose;
        for (std::size_t motion = 0; motion < clip.motions.size(); ++motion) {
            const std::size_t index = playback.state->properties[motion];
            if (!masks[layer][index]) continue;
            const Vec4 base = graph.layers[layer].additive ? pose[index] : properties[index].Rest();
            statePose[index] =
                properties[index].Changed(base, clip.Sample(clip.motions[motion], playback.time), unit);
            moved[index] = true;
        }
        blend(layerPose, statePose, playback.Share());
    }
    blend(pose, layerPose, machines[layer].weight);
}

}  // namespace engine
