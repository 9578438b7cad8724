#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace engine {

struct StateBehaviour;

/// The states and transitions that an Animator follows, from `Name.animator.yaml`. Everything in it refers
/// to parameters, properties and the states of its layer by index.
struct AnimatorGraph {
    static constexpr std::string_view kind = "animator";

    struct Parameter {
        enum class Type { Int, Float, Bool, Trigger };

        std::string name;
        Type type = Type::Trigger;
        float initial = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        bool Holds(const std::vector<float>& values) const;

        std::size_t parameter = 0;
        Test test = Test::Unequal;
        float value = 0;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        /// The triggers among the conditions, which taking the transition uses up.
        std::vector<std::size_t> triggers;
        /// The fraction of the state that must have played.
        std::optional<float> exitTime;
        float fade = 0;
    };

    struct State {
        std::string name;
        Asset<AnimationClip> clip;
        /// For each motion of the clip, the property that it moves.
        std::vector<std::size_t> properties;
        std::optional<int> id;
        float speed = 1;
        std::optional<std::size_t> speedParameter;
        /// The seconds over which it takes over from the state before.
        float fade = 0;
        std::vector<Transition> transitions;
        std::vector<const StateBehaviour*> behaviours;
    };

    struct StateLayer {
        std::optional<std::size_t> FindState(std::string_view name) const;

        std::vector<State> states;
        std::size_t start = 0;
        /// Transitions from any state, with a trigger and without one.
        std::vector<Transition> anyStateTriggers;
        std::vector<Transition> anyStateRules;
        /// The int parameter whose value picks the state with that id.
        std::optional<std::size_t> selector;
        /// What it picks when no state has that id.
        std::optional<std::size_t> otherwise;
        float weight = 1;
        bool additive = false;
        /// The names of the objects that the layer may move, with their descendants; none allows all.
        Node mask;
    };

    static AnimatorGraph Load(const std::string& address);
    static AnimatorGraph LoadInline(const Node& definition);

    std::optional<std::size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<StateLayer> layers;
    /// Everything that any of the clips moves.
    std::vector<AnimatedProperty> properties;
};

}  // namespace engine
