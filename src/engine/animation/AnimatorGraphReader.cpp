/*
 * Turns an animator's definition into a graph whose parts refer to each other by index. Parameters
 * are read first, because selectors, speeds and conditions look them up at once. Then the
 * definition itself is read as the first layer, followed by the entries of `layers`. In each layer
 * the states are all read before the transitions, so a rule may lead to a state written further
 * down.
 */
#include "engine/animation/AnimatorGraphReader.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/animation/AnimationHooks.h"
#include "engine/assets/Expansion.h"
#include "engine/assets/Schema.h"

namespace engine {
namespace {

using Condition = AnimatorGraph::Condition;
using State = AnimatorGraph::State;
using StateLayer = AnimatorGraph::StateLayer;
using Transition = AnimatorGraph::Transition;
using Type = AnimatorGraph::Parameter::Type;

/// The words of a scalar, each as a node that can report a mistake.
std::vector<Node> Words(const Node& node) {
    // Splits at white space, so `Speed > 0.5` gives three words but `Speed>0.5` only one. Callers
    // may rely on at least one word.
    std::istringstream text(node.AsString());
    std::vector<Node> words;
    for (std::string word; text >> word;) words.push_back(node.WithText(word));
    if (words.empty()) node.Fail("this is empty");
    return words;
}

AnimatorGraph::Parameter ReadParameter(const Node::Entry& entry) {
    const std::vector<Node> words = Words(entry.value);
    if (words.size() > 2) entry.value.Fail("expected a type, and perhaps a first value");
    AnimatorGraph::Parameter parameter{entry.key, ReadAs<Type>(words.front())};
    if (words.size() == 2) {
        // A bool is stored as 1 or 0, since values are floats. Without a second word the first
        // value stays 0.
        parameter.initial =
            parameter.type == Type::Bool ? static_cast<float>(words[1].AsBool()) : words[1].AsFloat();
    }
    return parameter;
}

/// The states of all `.states.yaml` files below a folder, sought beside the animator, then from the top.
std::vector<Node::Entry> StatesInFolder(const Node& folder) {
    const Content& content = Content::Current();
    // The folder part with its slash: `units/orc.yaml` gives `units/`. Without a slash, rfind
    // returns npos, adding 1 wraps it to 0, and the prefix is empty.
    const std::string beside = folder.File().substr(0, folder.File().rfind('/') + 1);
    std::vector<std::string> addresses = content.Addresses("state", beside + folder.AsString());
    if (addresses.empty()) addresses = content.Addresses("state", folder.AsString());
    if (addresses.empty()) folder.Fail(fmt::format("no .states.yaml file is in '{}'", folder.AsString()));
    std::vector<Node::Entry> states;
    states.reserve(addresses.size());
    for (const std::string& address : addresses) {
        // The state is named after the last part of its address, so `orc/attack/Slash` becomes
        // `Slash`. Equal names from two subfolders clash in RejectTwin.
        states.push_back({address.substr(address.rfind('/') + 1), content.Definition("state", address)});
    }
    return states;
}

/// Every state of a layer, each as a map that includes what `everyState` says.
std::vector<Node::Entry> GatherStates(const Node& layer) {
    std::vector<Node::Entry> states;
    for (const Node::Entry& entry : layer["states"].Entries()) {
        std::ranges::move(ExpandRepeats(entry), std::back_inserter(states));
    }
    for (const Node& folder : layer["statesFrom"].Items()) {
        std::ranges::move(StatesInFolder(folder), std::back_inserter(states));
    }
    if (states.empty()) layer.Fail("an animator needs at least one state");
    for (auto& [name, state] : states) {
        // A bare address is short for a map, `Idle: idle` for `Idle: {clip: idle}`. It is expanded
        // before the merge, which works on maps.
        if (state.IsScalar()) state = state.WithEntries({{"clip", state}});
        if (state.IsNull()) state = state.WithEntries({});
        if (layer.Has("everyState")) state = Merge(layer["everyState"], state);
    }
    return states;
}

/// A state names its clip, or else whatever it says beyond its own settings is the clip.
Asset<AnimationClip> ReadStateClip(const Node& state) {
    const Node inlineClip = state.Without({"clip", "id", "speed", "fade", "behaviour", "when", "to", "then"});
    // `clip` has already been taken out of these leftovers, so any key that remains fails here: a
    // state cannot both name a clip and define one.
    if (state.Has("clip")) inlineClip.AllowKeys({"clip"});
    return ReadAs<Asset<AnimationClip>>(state["clip"] ? state["clip"] : inlineClip);
}

const StateBehaviour* FindBehaviour(const Node& name) {
    const auto& all = Registered<StateBehaviour>::All();
    const auto found = std::ranges::find(all, name.AsString(), &StateBehaviour::name);
    if (found == all.end()) name.Fail(fmt::format("there is no state behaviour '{}'", name.AsString()));
    // The graph keeps this pointer, so the registered behaviour has to outlive it.
    return &*found;
}

std::size_t StateIndex(const StateLayer& layer, const Node& name) {
    const std::optional<std::size_t> index = layer.FindState(name.AsString());
    if (!index) name.Fail(fmt::format("this layer has no state '{}'", name.AsString()));
    return *index;
}

// Runs before the state joins the layer, so it is compared only with earlier ones. The test of
// `state.id` matters because two states without an id would otherwise count as equal.
void RejectTwin(const StateLayer& layer, const State& state, const Node& written) {
    if (state.id && !layer.selector) written.Fail("a state's id needs the animator's 'select'");
    for (const State& other : layer.states) {
        if (other.name == state.name) written.Fail(fmt::format("there are two states '{}'", state.name));
        if (state.id && other.id == state.id) written.Fail(fmt::format("'{}' has this id too", other.name));
    }
}

class GraphReader {
public:
    AnimatorGraph Read(const Node& definition) {
        for (const Node::Entry& entry : definition["parameters"].Entries()) {
            graph.parameters.push_back(ReadParameter(entry));
        }
        // `parameters` and `layers` belong to the whole animator and would fail the key check in
        // ReadLayer.
        graph.layers.push_back(ReadLayer(definition.Without({"parameters", "layers"})));
        for (const Node::Entry& entry : definition["layers"].Entries())
            graph.layers.push_back(ReadLayer(entry.value));
        // A member is not moved on return by itself. This leaves the reader empty, so each
        // definition takes a new one.
        return std::move(graph);
    }

private:
    StateLayer ReadLayer(const Node& node) {
        node.AllowKeys({"states", "statesFrom", "everyState", "start", "select", "otherwise", "fade",
                        "weight", "additive", "mask"});
        StateLayer layer;
        layer.weight = node["weight"].AsFloat(1);
        layer.additive = node["additive"].AsBool(false);
        layer.mask = node["mask"];
        // Has to be set before the states are read, since RejectTwin refuses ids in a layer
        // without a selector.
        if (node["select"]) layer.selector = ParameterIndex(node["select"]);

        const std::vector<Node::Entry> states = GatherStates(node);
        for (const Node::Entry& entry : states) {
            State state = ReadState(entry, node["fade"].AsFloat(0));
            RejectTwin(layer, state, entry.value);
            layer.states.push_back(std::move(state));
        }
        // A second pass over the same list, whose indices match `layer.states` because each entry
        // added exactly one state.
        for (std::size_t index = 0; index < states.size(); ++index)
            ReadTransitions(layer, index, states[index].value);
        // Without `start` the index stays 0, the first state gathered; those under `states` come
        // before those from folders.
        if (node["start"]) layer.start = StateIndex(layer, node["start"]);
        if (node["otherwise"]) layer.otherwise = StateIndex(layer, node["otherwise"]);
        return layer;
    }

    State ReadState(const Node::Entry& entry, float usualFade) {
        const Node& node = entry.value;
        State state;
        state.name = entry.key;
        state.clip = ReadStateClip(node);
        state.fade = node["fade"].AsFloat(usualFade);
        if (node["id"]) state.id = node["id"].AsInt();
        // Anything but a number is taken as a parameter's name, and the fixed speed then stays at
        // 1.
        if (node["speed"] && !node["speed"].IsNumber()) {
            state.speedParameter = ParameterIndex(node["speed"]);
        } else {
            state.speed = node["speed"].AsFloat(1);
        }
        for (const Node& name : node["behaviour"].Items()) state.behaviours.push_back(FindBehaviour(name));
        // Keeps one index for each motion, in the clip's order; AnimatorRun::BlendLayer walks both
        // lists with the same counter.
        for (const AnimationClip::Motion& motion : state.clip->motions) {
            state.properties.push_back(PropertyIndex(motion.property));
        }
        return state;
    }

    // `when` holds the ways into this state from any other, while `to` and `then` hold the ways
    // out. The ways out keep their written order, with `then` last.
    void ReadTransitions(StateLayer& layer, std::size_t index, const Node& node) const {
        for (const Node& rule : node["when"].Items()) {
            Transition way = ReadTransition(layer, index, rule);
            (way.triggers.empty() ? layer.anyStateRules : layer.anyStateTriggers).push_back(std::move(way));
        }
        std::vector<Transition>& own = layer.states[index].transitions;
        for (const Node::Entry& entry : node["to"].Entries()) {
            // The target's name is the key, put into a node so that a wrong one can be reported at
            // its place in the content.
            const std::size_t to = StateIndex(layer, entry.value.WithText(entry.key));
            // Each rule becomes a transition of its own, so alternatives are written as separate
            // rules; within one rule, clauses can only be joined by `and`.
            for (const Node& rule : entry.value.Items()) own.push_back(ReadTransition(layer, to, rule));
        }
        if (const Node& next = node["then"]) {
            // `then: Idle` is the same as a rule `end` towards Idle: it asks for one full pass.
            own.push_back(ReadTransition(layer, StateIndex(layer, next), next.WithText("end")));
        }
    }

    /// Clauses joined by "and", alone or as the `when` of a map with a `fade`.
    Transition ReadTransition(const StateLayer& layer, std::size_t to, const Node& rule) const {
        Transition transition;
        transition.to = to;
        // The nearest setting wins. With 0.2 on the layer and 0.1 on the target state, a plain
        // rule fades for 0.1 seconds, and one with `fade: 0` switches at once.
        transition.fade = layer.states[to].fade;
        if (rule.IsMap()) {
            rule.AllowKeys({"when", "fade"});
            transition.fade = rule["fade"].AsFloat(transition.fade);
        }
        // `Armed and Speed > 2` becomes the clauses [Armed] and [Speed, >, 2]. A leading, trailing
        // or doubled `and` leaves an empty clause, which ReadClause turns down.
        std::vector<std::vector<Node>> clauses(1);
        for (const Node& word : Words(rule.IsMap() ? rule.Required("when") : rule)) {
            if (word.AsString() == "and") {
                clauses.emplace_back();
            } else {
                clauses.back().push_back(word);
            }
        }
        for (const std::vector<Node>& clause : clauses) {
            if (!ReadClause(clause, transition)) {
                rule.Fail(
                    "expected 'Name', 'not Name', 'Name == 1' (or != < >), 'end' or 'after 0.5', joined by "
                    "'and'");
            }
        }
        return transition;
    }

    bool ReadClause(const std::vector<Node>& words, Transition& transition) const {
        // In the order of Condition::Test, because the position found here is cast to it: `<` is
        // at 2, which is Less.
        static constexpr std::array<std::string_view, 4> tests{"==", "!=", "<", ">"};
        const auto is = [&](std::size_t count, std::string_view first) {
            return words.size() == count && words.front().AsString() == first;
        };
        // Tested ahead of the single name, so a parameter called `end` needs the long form `end !=
        // 0`. If a rule gives several exit times, the last one counts.
        if (is(1, "end")) {
            transition.exitTime = 1;
        } else if (is(2, "after")) {
            transition.exitTime = words[1].AsFloat();
        } else if (is(2, "not")) {
            transition.conditions.push_back({ParameterIndex(words[1]), Condition::Test::Equal, 0});
        } else if (words.size() == 1) {
            const std::size_t parameter = ParameterIndex(words[0]);
            transition.conditions.push_back({parameter, Condition::Test::Unequal, 0});
            // Only the bare name uses a trigger up. `Fire == 1` tests the same value but leaves it
            // set, and under `when` it is filed with the rules that have no trigger.
            if (graph.parameters[parameter].type == Type::Trigger) transition.triggers.push_back(parameter);
        } else if (words.size() == 3) {
            const auto test = static_cast<Condition::Test>(words[1].AsChoice(tests));
            transition.conditions.push_back({ParameterIndex(words[0]), test, words[2].AsFloat()});
        } else {
            return false;
        }
        return true;
    }

    std::size_t ParameterIndex(const Node& name) const {
        const std::optional<std::size_t> index = graph.FindParameter(name.AsString());
        if (!index) name.Fail(fmt::format("the animator has no parameter '{}'", name.AsString()));
        return *index;
    }

    // Clips that move the same property share one entry, which lets the run blend them with each
    // other. With three entries known, a new property is appended and gets index 3.
    std::size_t PropertyIndex(const AnimatedProperty& property) {
        const std::size_t index = std::ranges::find(graph.properties, property) - graph.properties.begin();
        if (index == graph.properties.size()) graph.properties.push_back(property);
        return index;
    }

    AnimatorGraph graph;
};

}  // namespace

AnimatorGraph ReadAnimatorGraph(const Node& definition) {
    return GraphReader().Read(definition);
}

}  // namespace engine
