#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The nodes of a rope, each jointed to the next. They hang from the two ends and pull on neither, so they
/// cannot be stretched by a load, however heavy. Link `i` joins node `i` to node `i + 1`.
class RopeChain {
public:
    /// Lays the nodes out at rest between the ends.
    void Build(Vec2 start, Vec2 end, int nodeCount, float length);
    void Step(float seconds, Vec2 start, Vec2 end);

    /// Each half goes on hanging from its own end.
    void Sever(int link) { severedLink = link; }
    std::optional<int> SeveredLink() const { return severedLink; }

    /// The first link that the line from `from` to `to` crosses or passes within `reach` of.
    std::optional<int> LinkCrossedBy(Vec2 from, Vec2 to, float reach) const;
    const std::vector<Vec2>& Nodes() const { return nodes; }

    /// Links may go slack; otherwise they are rods.
    bool maxDistanceOnly = false;
    /// A factor on gravity.
    float weight = 1;

private:
    void Fall(float seconds);
    void SolveLinks();
    void KeepWithinReach(Vec2 start, Vec2 end);

    std::vector<Vec2> nodes;
    std::vector<Vec2> nodesBefore;
    float linkLength = 0;
    std::optional<int> severedLink;
};

}  // namespace engine
