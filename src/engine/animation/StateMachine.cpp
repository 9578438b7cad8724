/*
 * Plays the states of one animator layer, fades between them and decides which comes next. Advance
 * first moves the running playbacks and gathers the events passed, then makes at most one change
 * of state: an asked state goes before an open transition, and the start state is entered if
 * neither applies on the first step. Playbacks are kept oldest first and there is at least one, so
 * Current is valid throughout. Parameters are only read here; used triggers are reported through
 * Happenings.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

namespace engine {
namespace {

/// Whether `mark` is passed on the way from `from`, which does not count, to `to`. In a loop the mark comes
/// round again after every `period`.
bool Passes(float mark, float from, float to, bool loop, float period) {
    // Backward movement is mirrored into forward movement, so the starting point is still left out
    // and the end point still counts.
    if (to < from) return Passes(-mark, -from, -to, loop, period);
    // Compares how many marks lie at or before each end. With mark 0.2 and period 1, going from
    // 0.9 to 1.3 raises the count from 0 to 1.
    if (loop) return std::floor((to - mark) / period) > std::floor((from - mark) / period);
    return from < mark && mark <= to;
}

}  // namespace

// The start state is in place at once so that Current works before the first Advance, but it is
// not entered until then. The definition is kept by pointer and must outlive the machine too.
StateMachine::StateMachine(const AnimatorGraph::StateLayer& definition,
                           const std::vector<float>& parameterValues)
    : weight(definition.weight),
      layer(&definition),
      values(&parameterValues),
      playbacks{{.state = &definition.states[definition.start]}} {}

void StateMachine::Advance(float seconds, float speed, Happenings& happenings) {
    if (started) {
        MoveOn(seconds, speed);
        const AnimationClip& clip = *Current().state->clip;
        // Only the current state reports events; those still fading out are silent.
        for (const AnimationClip::Event& event : clip.events) {
            if (weight > 0 &&
                Passes(event.time, Current().previousTime, Current().time, clip.loop, clip.length)) {
                happenings.events.push_back(&event);
            }
        }
    }
    if (const std::optional<std::size_t> asked = TakeAskedState()) {
        Enter(layer->states[*asked], layer->states[*asked].fade, speed, happenings);
    } else if (const AnimatorGraph::Transition* transition = FindTransition()) {
        std::ranges::copy(transition->triggers, std::back_inserter(happenings.usedTriggers));
        Enter(layer->states[transition->to], transition->fade, speed, happenings);
    } else if (!started) {
        // Entering the start state reports its behaviours and the events at its starting point, as
        // for any other state.
        Enter(*Current().state, 0, speed, happenings);
    }
}

// How long one pass of the current clip takes: 2 seconds of clip at a pace of 0.5 take 4. At a
// standstill the clip's own length stands in, to avoid dividing by zero.
float StateMachine::StateSeconds(float speed) const {
    const AnimatorGraph::State& state = *Current().state;
    const float pace = std::abs(speed * SpeedOf(state));
    return pace > 0 ? state.clip->length / pace : state.clip->length;
}

float StateMachine::SpeedOf(const AnimatorGraph::State& state) const {
    return state.speedParameter ? (*values)[*state.speedParameter] : state.speed;
}

void StateMachine::MoveOn(float seconds, float speed) {
    for (Playback& playback : playbacks) {
        const AnimationClip& clip = *playback.state->clip;
        const float step = seconds * speed * SpeedOf(*playback.state);
        // Wrapping happens before the step, not after it, so that Passes sees the seam being
        // crossed. In a clip of length 1, a step of 0.2 from 0.9 ends at 1.1, and the next one
        // starts from 0.1.
        playback.previousTime = clip.loop ? glm::mod(playback.time, clip.length) : playback.time;
        playback.time = playback.previousTime + step;
        if (!clip.loop) playback.time = std::clamp(playback.time, 0.0f, clip.length);
        playback.previousProgress = playback.progress;
        // Grows in either direction and is not wrapped. A clip without length counts one pass for
        // each step, so exit times are still reached.
        playback.progress += clip.length > 0 ? std::abs(step) / clip.length : 1;
        playback.faded += seconds * std::abs(speed);
    }
    while (playbacks.size() > 1 && playbacks[1].Share() >= 1) playbacks.erase(playbacks.begin());
}

std::optional<std::size_t> StateMachine::TakeAskedState() {
    // Cleared even if a request wins, or the older selection would replace the requested state a
    // frame later.
    const bool selecting = std::exchange(selectionPending, false);
    if (requested) return std::exchange(requested, std::nullopt);
    if (!selecting || !layer->selector) return std::nullopt;
    const std::optional<int> id = RoundToInt((*values)[*layer->selector]);
    const auto state = std::ranges::find(layer->states, id, &AnimatorGraph::State::id);
    if (state == layer->states.end()) return layer->otherwise;
    const std::size_t selected = PassThrough(state - layer->states.begin());
    // Selecting a loop that already plays does not restart it, while a clip that ends is played
    // anew.
    const bool isRunningLoop = &layer->states[selected] == Current().state && Current().state->clip->loop;
    return isRunningLoop ? std::nullopt : std::optional(selected);
}

/// Where that state would lead in its first frame, so that it does not flicker up on the way there.
std::size_t StateMachine::PassThrough(std::size_t state) const {
    for (const AnimatorGraph::Transition& transition : layer->states[state].transitions) {
        // Follows one transition, not a chain. Those with triggers are left to FindTransition,
        // which gets them reported as used.
        if (!transition.exitTime && transition.triggers.empty() && IsOpen(transition)) return transition.to;
    }
    return state;
}

const AnimatorGraph::Transition* StateMachine::FindTransition() const {
    if (const AnimatorGraph::Transition* triggered = FirstOpen(layer->anyStateTriggers)) return triggered;
    // Only the first rule that holds counts, or two lasting ones would take turns in every frame.
    const AnimatorGraph::Transition* rule = FirstOpen(layer->anyStateRules);
    // If the rule leads to the state already playing, that state's own transitions get their turn.
    if (rule && &layer->states[rule->to] != Current().state) return rule;
    return FirstOpen(Current().state->transitions);
}

const AnimatorGraph::Transition* StateMachine::FirstOpen(
    std::span<const AnimatorGraph::Transition> transitions) const {
    for (const AnimatorGraph::Transition& transition : transitions) {
        if (IsOpen(transition)) return &transition;
    }
    return nullptr;
}

bool StateMachine::IsOpen(const AnimatorGraph::Transition& transition) const {
    const auto holds = [this](const AnimatorGraph::Condition& condition) { return condition.Holds(*values); };
    if (!std::ranges::all_of(transition.conditions, holds)) return false;
    if (!transition.exitTime) return true;
    const Playback& current = Current();
    // Matters for exit times above 1: the test below looks at one pass alone and would let 2.75
    // through at 0.75.
    if (current.progress < *transition.exitTime) return false;
    // A clip that ends stays open once the exit time is reached. A loop opens only in the step
    // that crosses it: with 0.75, a condition first met at 0.8 waits until 1.75.
    return !current.state->clip->loop ||
           Passes(*transition.exitTime, current.previousProgress, current.progress, true, 1);
}

void StateMachine::Enter(const AnimatorGraph::State& state, float fade, float speed, Happenings& happenings) {
    // On the first step nothing has been seen yet that could be faded from.
    if (!std::exchange(started, true)) fade = 0;
    if (fade <= 0) playbacks.clear();
    // Playing backwards starts from the end of the clip.
    const float time = speed * SpeedOf(state) < 0 ? state.clip->length : 0;
    playbacks.push_back({.state = &state, .time = time, .fade = fade});

    // Passes leaves out the point a step starts from, so events exactly at the entry point are
    // reported here.
    for (const AnimationClip::Event& event : state.clip->events) {
        if (weight > 0 && event.time == time) happenings.events.push_back(&event);
    }
    for (const StateBehaviour* behaviour : state.behaviours) {
        // StateSeconds reads the current state, so the new playback must have been added by now.
        happenings.behavioursAndStateSeconds.emplace_back(behaviour, StateSeconds(speed));
    }
}

}  // namespace engine
