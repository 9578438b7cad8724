#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "framework/core/Namespaces.h"

namespace engine {
class MeshData;
}

namespace minigames {

/// Where a toy's bubbles go: in even rows on each flat part of its body, and in that part's colour.
struct BubbleLayout {
    struct Bubble {
        /// On the body's front face.
        Vec3 position;
        Color color;
    };

    static constexpr int fewestBubbles = 12;
    static constexpr int mostBubbles = 40;

    /// The body is about two units across and faces +z. The more intricate it is, the smaller its bubbles.
    static BubbleLayout For(const MeshData& body);

    std::vector<Bubble> bubbles;
    float radius = 0;
};

}  // namespace minigames
