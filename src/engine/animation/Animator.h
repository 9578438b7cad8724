#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorGraph;
class AnimatorRun;

/// Plays clips on its object and that object's descendants, as a state machine steered by parameters;
/// docs/content/animation.md teaches the content.
///
/// Parameters may be set at any time, also before the animator is enabled, and take effect at its next step,
/// which follows the frame's updates and sequences. Deactivating the object resets it. Switching only the
/// animator off freezes it and leaves the object to code.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    void SetGraph(Asset<AnimatorGraph> value);
    /// In place of a graph: the address or definition of one clip, which plays whenever the object appears.
    void SetClip(const Node& clip);

    /// Setting the parameter that selects states by id restarts a one-off even when the value is the same,
    /// but leaves a running loop alone.
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Starts the state of that name from its beginning, on whichever layer has it.
    void Play(std::string_view state);
    /// Back to the start states, the parameters' first values and the rest pose.
    void Reset();

    /// During a cross-fade, the state that is being faded in.
    std::string_view StateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return StateName(layer) == state; }
    /// The seconds that one pass through the state takes at its present speed.
    float StateLength(int layer = 0) const;
    /// The passes made since the state was entered: 0.5 halfway, above 1 when it is over or has looped.
    float StateProgress(int layer = 0) const;
    /// The whole length of the cross-fade that is running, or 0.
    float TransitionSeconds(int layer = 0) const;
    /// Waits until the layer is in that state.
    [[nodiscard]] Wait UntilInState(std::string state, int layer = 0);

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Moves on by this much and poses the objects. The world does so in every frame.
    void Advance(float seconds);
    /// Throws a ContentError if a clip names an object, a component or a call that is not to be found here.
    void CheckTargets() const;

    float speed = 1;
    /// What a length of 1 in a clip measures on these objects.
    float unit = 1;
    bool unscaledTime = false;

private:
    friend class AnimatorSystem;

    void OnEnable() override;
    void OnDisable() override;

    AnimatorRun& Run() const;
    /// Warns when there is none.
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    Asset<AnimatorGraph> graph;
    /// Made on first use. Shared, because a clip's event may reset the animator in the middle of a step.
    mutable std::shared_ptr<AnimatorRun> run;
    /// Switched off in the middle of a run.
    bool frozen = false;
};

}  // namespace engine
