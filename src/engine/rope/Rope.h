#pragma once

#include "engine/rope/RopeChain.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer;
class Rigidbody2D;

/// A cord between two 2D bodies, which ties itself to them whenever it becomes active. One Box2D joint bears
/// the load, and a chain of nodes gives the shape that is drawn and cut.
class Rope : public Component {
public:
    static void Describe(Schema<Rope>& schema);

    /// Has the rope built anew before the next step, after a change to its nodes or its mode.
    void RequestUpdate() { needsBuilding = true; }
    /// From the anchor to the load, in world space; none before the first step.
    const std::vector<Vec2>& Points() const { return chain.Nodes(); }

    std::optional<int> LinkCrossedBy(Vec2 from, Vec2 to) const;
    /// Frees the load, and lets the two ends dangle and fade. False when it is uncuttable or already cut.
    bool Cut(int link);
    /// The rope fades while it goes on holding, and then its object is destroyed.
    void DestroyDelayed();

    int nodeCount = 8;
    /// Added to the length of each link.
    float nodeDistanceOffset = 0;
    /// Scales the thickness of the cord.
    float nodeSize = 1;
    /// The rope may go slack; otherwise it holds its ends apart like a rod.
    bool maxDistanceOnly = false;
    /// The cut ends get a weight of their own, so that no two fall alike.
    bool varyMassOnBreak = true;
    bool cuttable = true;
    bool ropeIsCut = false;

private:
    void OnEnable() override { RequestUpdate(); }
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void OnDisable() override { Untie(); }

    void Build();
    void Tie(float reach);
    void Untie();
    void ShowNodes(LineRenderer& renderer, int first, int end) const;
    Sequence FadeOut(float seconds);

    Handle<Rigidbody2D> anchor;
    Handle<Rigidbody2D> load;
    /// It is never less than the distance between the ends when the rope is first tied.
    float length = 0;
    float thickness = 0.2f;
    Handle<LineRenderer> line;
    /// Draws the half that stays on the load after a cut.
    Handle<LineRenderer> looseEnd;
    /// Rides on the first node, and may carry a collider.
    Handle<Object> firstNode;

    RopeChain chain;
    bool needsBuilding = true;
    float opacity = 1;
};

}  // namespace engine
