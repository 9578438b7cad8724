#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

namespace play {

/// A part of the screen that one object takes up, in a way that can be seen or touched.
struct Patch {
    enum class Kind { Picture, Widget, Collider, Collider2D };

    /// The object that a finger at this point would meet in place of this one, if there is any.
    engine::Handle<engine::Object> CoverAt(engine::Vec2 point) const;
    /// Whether the point is on the very shape of the patch, and not covered.
    bool IsReachedAt(engine::Vec2 point) const;
    /// Points all over it, from the middle outwards.
    std::vector<engine::Vec2> SamplePoints() const;

    Kind kind = Kind::Picture;
    engine::Handle<engine::Object> object;
    /// None on a canvas.
    engine::Handle<engine::Camera> camera;
    engine::Rect area;
};

/// What the object itself shows or offers to a finger, and is on the screen.
std::vector<Patch> OwnPatches(engine::Object& object);
/// Only what it offers to a finger, which is much quicker to find.
std::vector<Patch> TouchablePatches(engine::Object& object);
/// The own patches of it and all below it, parents first.
std::vector<Patch> PatchesInTree(engine::Object& object);
/// Where on the screen an object is that has nothing to show or touch, such as an anchor.
std::vector<Patch> MarkerPatches(engine::Object& object);

/// Some of it is drawn on the screen. Where it has nothing to draw, a place to touch will do.
bool IsVisible(engine::Object& object);
/// Why an object has no patch: "is hidden", "is off screen".
std::string ExplainAbsence(const engine::Object& object);

/// The active objects that a name or a path of names fits or, when there are none, the inactive ones.
std::vector<engine::Object*> ObjectsNamed(std::string_view path);

}  // namespace play
