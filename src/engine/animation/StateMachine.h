#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace engine {

/// Which states one layer of an animator is playing, and how far it has come in them.
class StateMachine {
public:
    struct Playback {
        /// How much it covers the playbacks before it.
        float Share() const { return fade > 0 ? SmoothStep(0, 1, faded / fade) : 1; }

        const AnimatorGraph::State* state = nullptr;
        /// The place in the clip, now and a step ago. A negative speed moves it backwards.
        float time = 0;
        float previousTime = 0;
        /// Passes through the clip, now and a step ago.
        float progress = 0;
        float previousProgress = 0;
        float fade = 0;
        float faded = 0;
    };

    /// What came to pass in a step, for the animator to act on once the objects are posed.
    struct Happenings {
        std::vector<const AnimationClip::Event*> events;
        std::vector<std::size_t> usedTriggers;
        std::vector<std::pair<const StateBehaviour*, float>> behavioursAndStateSeconds;
    };

    /// `parameterValues` must outlive the machine.
    StateMachine(const AnimatorGraph::StateLayer& definition, const std::vector<float>& parameterValues);

    /// Notes that the selecting parameter was set, be it to the value it had.
    void Reselect() { selectionPending = true; }
    void Request(std::size_t state) { requested = state; }
    /// `speed` is the animator's; cross-fades go forward whatever its sign.
    void Advance(float seconds, float speed, Happenings& happenings);

    /// From the oldest that still shows to the current one.
    const std::vector<Playback>& Playbacks() const { return playbacks; }
    const Playback& Current() const { return playbacks.back(); }
    float StateSeconds(float speed) const;

    float weight;

private:
    float SpeedOf(const AnimatorGraph::State& state) const;
    void MoveOn(float seconds, float speed);
    std::optional<std::size_t> TakeAskedState();
    std::size_t PassThrough(std::size_t state) const;
    const AnimatorGraph::Transition* FindTransition() const;
    const AnimatorGraph::Transition* FirstOpen(std::span<const AnimatorGraph::Transition> transitions) const;
    bool IsOpen(const AnimatorGraph::Transition& transition) const;
    void Enter(const AnimatorGraph::State& state, float fade, float speed, Happenings& happenings);

    const AnimatorGraph::StateLayer* layer;
    const std::vector<float>* values;
    std::vector<Playback> playbacks;
    std::optional<std::size_t> requested;
    bool selectionPending = true;
    bool started = false;
};

}  // namespace engine
