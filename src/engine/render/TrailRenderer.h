#pragma once

#include <deque>

#include "engine/render/Ribbon.h"

namespace engine {

/// Draws a band along the way that its object has just come. The band starts at the object.
class TrailRenderer : public Ribbon {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    TrailRenderer() { endWidth = 0; }

    /// Call it after moving the object to a new place, or the jump is drawn too.
    void Clear() { marks.clear(); }

    void Draw(DrawContext& context) override;

    /// How long each part of the trail lasts.
    float seconds = 0.3f;
    /// While this is off, what is there fades away and nothing is added.
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        float time = 0;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

    /// Newest first.
    std::deque<Mark> marks;
    bool wasEmitting = true;
};

}  // namespace engine
