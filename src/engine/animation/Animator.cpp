/*
 * Connects the component to its AnimatorRun, which holds the parameter values, the state machines
 * and the pose. Setters and Play write into the run, Advance steps it, poses the objects and then
 * fires what came up on the way. The first call that needs a run makes one from the graph, so a
 * graph must be set by then; Reset ends the run and drops it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationHooks.h"
#include "engine/animation/AnimatorRun.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/ComponentRegistration.h"

namespace engine {
namespace {

const ComponentRegistration<Animator> registration;

// A call takes precedence over a sound. A sound's name goes to each registered player, so two
// players would both get it.
void Fire(const AnimationClip::Event& event, Object& origin) {
    if (event.call) {
        event.call.Invoke(origin);
        return;
    }
    for (const ClipSoundPlayer& player : Registered<ClipSoundPlayer>::All()) player.play(event.sound);
}

// AnimatorRun::Bind passes over a mask name that it cannot find, so a misspelt one comes to light
// only here.
void CheckLayer(const AnimatorGraph::StateLayer& layer, Object& root) {
    for (const Node& name : layer.mask.Items()) {
        if (!root.FindDescendant(name.AsString())) {
            name.Fail(fmt::format("'{}' has no object or bone '{}'", root.name, name.AsString()));
        }
    }
    for (const AnimatorGraph::State& state : layer.states) {
        for (const AnimationClip::Event& event : state.clip->events) {
            if (event.call) event.call.Check(root);
        }
    }
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("graph", &Animator::graph);
    schema.Property("clip", nullptr, &Animator::SetClip);
    schema.Field("speed", &Animator::speed);
    schema.Field("unit", &Animator::unit);
    schema.Field("unscaledTime", &Animator::unscaledTime);
    schema.Operation("SetTrigger", &Animator::SetTrigger);
    schema.Operation("Play", &Animator::Play);
}

// The reset comes first because the run keeps a reference to the graph that it was made from.
void Animator::SetGraph(Asset<AnimatorGraph> value) {
    Reset();
    graph = std::move(value);
}

// Wraps the clip in a graph with a single state: the address `walk` reads like `states: {Clip:
// walk}`.
void Animator::SetClip(const Node& clip) {
    SetGraph(
        ReadAs<Asset<AnimatorGraph>>(clip.WithEntries({{"states", clip.WithEntries({{"Clip", clip}})}})));
}

// Parameters are kept as floats, which hold whole numbers exactly up to 16777216; 16777217 would
// turn into that same number.
void Animator::SetInt(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const std::optional<std::size_t> parameter = FindParameter(name))
        Run().SetParameter(*parameter, value);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

int Animator::GetInt(std::string_view name) const {
    return RoundToInt(GetFloat(name));
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<std::size_t> parameter = FindParameter(name);
    return parameter ? Run().values[*parameter] : 0;
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return graph && graph->FindParameter(name);
}

// Layers are searched in order, so a name that two layers share goes to the first of them.
void Animator::Play(std::string_view state) {
    for (std::size_t layer = 0; layer < graph->layers.size(); ++layer) {
        if (const std::optional<std::size_t> index = graph->layers[layer].FindState(state)) {
            Run().machines[layer].Request(*index);
            return;
        }
    }
    Log::Warning("The animator of {} has no state '{}'", Owner().Path(), state);
}

// Takes the run out before ending it, so that code which runs during the release no longer finds
// the old one here.
void Animator::Reset() {
    if (const std::shared_ptr<AnimatorRun> old = std::exchange(run, nullptr)) old->End();
}

// An index without a layer, negative ones included, makes `at` throw std::out_of_range.
std::string_view Animator::StateName(int layer) const {
    return Run().machines.at(layer).Current().state->name;
}

float Animator::StateLength(int layer) const {
    return Run().machines.at(layer).StateSeconds(speed);
}

float Animator::StateProgress(int layer) const {
    return Run().machines.at(layer).Current().progress;
}

float Animator::TransitionSeconds(int layer) const {
    const StateMachine::Playback& current = Run().machines.at(layer).Current();
    return current.Share() < 1 ? current.fade : 0;
}

Wait Animator::UntilInState(std::string state, int layer) {
    return Until([self = Handle<Animator>(this), state = std::move(state), layer] {
        return self->IsInState(state, layer);
    });
}

float Animator::LayerWeight(int layer) const {
    return Run().machines.at(layer).weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Run().machines.at(layer).weight = Clamp01(weight);
}

// The pose comes before the events, so that they find the objects where this step puts them. The
// local pointer keeps the run alive if an event resets the animator, and once it has ended the
// remaining events and behaviours are dropped.
void Animator::Advance(float seconds) {
    if (!graph) return;
    const StateMachine::Happenings happenings = Run().Advance(seconds, speed);
    const std::shared_ptr<AnimatorRun> current = run;
    current->Pose(Owner(), unit);
    for (const AnimationClip::Event* event : happenings.events) {
        if (!current->HasEnded()) Guard([&] { Fire(*event, Owner()); });
    }
    for (const auto& [behaviour, stateSeconds] : happenings.behavioursAndStateSeconds) {
        if (!current->HasEnded()) Guard([&] { behaviour->onEnter(*this, stateSeconds); });
    }
}

void Animator::CheckTargets() const {
    if (!graph) return;
    for (const AnimatedProperty& property : graph->properties)
        BoundProperty(property, Owner()).Check(Owner());
    for (const AnimatorGraph::StateLayer& layer : graph->layers) CheckLayer(layer, Owner());
}

// Leaves the run as it is: after a freeze its states and parameters are still there, unless
// something has reset them.
void Animator::OnEnable() {
    frozen = false;
    World::GetSystem<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Still enabled, it is the object that goes; else the animator alone is switched off.
    frozen = !IsEnabled();
    if (!frozen) Reset();
}

// Const, so that getters can make the run too; before the first step they read the parameters'
// first values.
AnimatorRun& Animator::Run() const {
    if (!run) run = std::make_shared<AnimatorRun>(*graph);
    return *run;
}

std::optional<std::size_t> Animator::FindParameter(std::string_view name) const {
    const std::optional<std::size_t> parameter = graph->FindParameter(name);
    if (!parameter) Log::Warning("The animator of {} has no parameter '{}'", Owner().Path(), name);
    return parameter;
}

}  // namespace engine
