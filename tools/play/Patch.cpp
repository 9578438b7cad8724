/*
 * Works out which parts of the screen an object takes up and what a finger would meet there.
 * OwnPatches turns enabled components into patches through AddPatch, which takes canvas pixels as
 * they are or projects world bounds through a camera. PatchesInTree gathers them for a whole
 * branch, and IsVisible judges by the result. CoverAt and IsReachedAt test single points of a
 * patch, asking the UI first and the colliders of the world after it. Nothing is cached, so
 * patches describe only the moment at which they were made.
 */
#include "Patch.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"

namespace play {

using namespace engine;

namespace {

// Alpha has to be below this to count as faded out; exactly 0.02 still shows.
constexpr float faintestAlpha = 0.02f;

/// Inactive, faded out or shrunk to nothing.
bool IsHidden(const Object& object) {
    if (!object.IsActive() || object.WorldScale().x == 0 || object.WorldScale().y == 0) return true;
    // A group fades all that is below it, so a single faint one anywhere up the chain, the
    // object's own included, is enough.
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        const Handle<UiGroup> group = above->Get<UiGroup>();
        if (group && group->IsEnabled() && group->alpha < faintestAlpha) return true;
    }
    return false;
}

// Only images and texts are asked for their alpha; any other drawable counts as showing.
bool ShowsSomething(const Drawable& drawable) {
    if (const auto* image = dynamic_cast<const Image*>(&drawable)) return image->Alpha() >= faintestAlpha;
    if (const auto* text = dynamic_cast<const Text*>(&drawable)) return text->Alpha() >= faintestAlpha;
    return true;
}

// An image that blocks taps is a widget even if it does nothing with them, since it keeps the
// finger from what lies behind.
bool IsWidget(const Component& component) {
    const auto* image = dynamic_cast<const Image*>(&component);
    return (image && image->blocksTaps) || dynamic_cast<const PointerListener*>(&component) ||
           dynamic_cast<const DragListener*>(&component);
}

// The main camera wins if it sees the object's layer; otherwise the first enabled camera that does
// is taken, and null means that there is none.
Handle<Camera> CameraThatSees(const Object& object) {
    const auto sees = [&](const Handle<Camera>& camera) {
        return camera && camera->IsEnabled() && camera->layerMask.Contains(object.layer);
    };
    if (const Handle<Camera> main = Camera::Main(); sees(main)) return main;
    const std::vector<Handle<Camera>> cameras = FindComponents<Camera>();
    const auto found = std::ranges::find_if(cameras, sees);
    return found != cameras.end() ? *found : nullptr;
}

/// At least two pixels each way, unless it is out of the picture.
Rect Project(const Camera& camera, const Bounds& bounds) {
    // Starts inside out, so that the first corner in front of the camera sets both ends.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : bounds.Corners()) {
        const Vec3 point = camera.WorldToScreenPoint(corner);
        // A corner behind the camera has no meaningful place in the picture. The rest of the box
        // still counts.
        if (point.z <= 0) continue;
        // The margin keeps a box without size from being empty: a single point at 50 80 becomes 49
        // to 51 by 79 to 81.
        area = {glm::min(area.min, Vec2(point) - 1.0f), glm::max(area.max, Vec2(point) + 1.0f)};
    }
    return area.Intersection(camera.PixelRect());
}

Bounds BoundsOf(const Collider2D& collider) {
    const Outline2D outline = collider.WorldOutline();
    const Vec3 center = collider.WorldCenter();
    // Around takes the full size, hence twice the radius: 0.5 around (3, 1) gives 2.5 to 3.5 by
    // 0.5 to 1.5. With radius 0 the box starts as a point and grows with the outline.
    Bounds bounds = Bounds::Around(center, Vec3(Vec2(2 * outline.radius), 0));
    for (const Vec2& point : outline.points) bounds.Include(Vec3(point, center.z));
    return bounds;
}

// Without bounds, an object on a canvas gets its whole rectangle, and one in the world gets the
// small spot around its position that Project makes of a point.
void AddPatch(std::vector<Patch>& patches, Patch::Kind kind, Object& object, std::optional<Bounds> bounds) {
    const Bounds box = bounds.value_or(Bounds::Around(object.Position(), Vec3(0)));
    Patch patch{kind, &object, nullptr, {}};
    if (const std::optional<Rect> onCanvas = UiSystem::ScreenRect(object)) {
        patch.area = *onCanvas;
        // On a canvas, world bounds are used directly as screen pixels, so no camera is needed,
        // only a cut to the screen.
        if (bounds) patch.area = Rect{box.min, box.max}.Intersection({Vec2(0), Screen::Size()});
    } else {
        patch.camera = CameraThatSees(object);
        if (patch.camera) patch.area = Project(*patch.camera, box);
    }
    // Dropping empty areas lets callers take an empty list to mean that nothing is on the screen.
    if (!patch.area.IsEmpty()) patches.push_back(patch);
}

// Needs a patch with a camera, so callers deal with canvas patches first.
Handle<Object> ColliderMetBy(const Patch& patch, Vec2 point) {
    const Ray ray = patch.camera->ScreenPointToRay(point);
    if (patch.kind == Patch::Kind::Collider) {
        const std::optional<RaycastHit> hit = Physics::Raycast(ray);
        return hit ? hit->object : nullptr;
    }
    // Follows the ray to the depth of the object: from z -10 with a direction of z 1, an object at
    // z 0 is met at 10. Only colliders on the object's own layer are asked there.
    const Vec2 inPlane = ray.At((patch.object->Position().z - ray.origin.z) / ray.direction.z);
    const Handle<Collider2D> collider = Physics2D::OverlapPoint(inPlane, {patch.object->layer.Bit()});
    return collider ? &collider->Owner() : nullptr;
}

bool IsDrawnBefore(const Object& first, const Object& second) {
    const auto canvases = World::GetSystem<UiSystem>().ShownCanvases();
    const std::vector<Object*> objects = World::Current().ActiveObjects();
    const auto rank = [&](const Object& object) {
        const auto holdsIt = [&](const Handle<Canvas>& canvas) { return object.IsWithin(canvas->Owner()); };
        // The canvas decides first and the place among the active objects second, so place 40 on
        // the first canvas comes before place 5 on the second. An object never comes before
        // itself, so it is not its own cover.
        return std::pair(std::ranges::find_if(canvases, holdsIt), std::ranges::find(objects, &object));
    };
    return rank(first) < rank(second);
}

// Matches the last name, then looks for the rest among all ancestors, so levels may be left out:
// "Shop/Buy" fits Shop/Panel/Buy, as Panel fails but Shop fits.
bool Fits(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.name == path) return true;
    if (slash == std::string_view::npos || object.name != path.substr(slash + 1)) return false;
    for (Handle<Object> above = object.Parent(); above; above = above->Parent()) {
        if (Fits(*above, path.substr(0, slash))) return true;
    }
    return false;
}

// Goes on below a match and into inactive objects. Parents come before their children, which
// settles who is first in ObjectsNamed.
void CollectNamed(Object& object, std::string_view path, std::vector<Object*>& found) {
    if (Fits(object, path)) found.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) CollectNamed(object.Child(index), path, found);
}

}  // namespace

Handle<Object> Patch::CoverAt(Vec2 point) const {
    const Handle<Object> widget = UiSystem::ObjectAt(point);
    // On a canvas, a widget drawn earlier lies behind the patch and covers nothing.
    if (!camera) return widget && IsDrawnBefore(*object, *widget) ? widget : nullptr;
    if (widget || kind == Kind::Picture) return widget;
    const Handle<Object> met = ColliderMetBy(*this, point);
    // Null also when the ray meets nothing at all, so no cover does not yet mean that the point is
    // on the shape.
    return met != object ? met : nullptr;
}

bool Patch::IsReachedAt(Vec2 point) const {
    if (kind == Kind::Widget) return UiSystem::ObjectAt(point) == object;
    if (kind == Kind::Picture || !camera) return !CoverAt(point);
    // The area of a collider is only a box around its shape, so a point in it can miss. The ray
    // has to meet this very object.
    return !UiSystem::ObjectAt(point) && ColliderMetBy(*this, point) == object;
}

std::vector<Vec2> Patch::SamplePoints() const {
    constexpr int reach = 4;
    std::vector<Vec2> points;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            // The 81 points are the middles of a 9 by 9 grid, so none is on the edge: an area 90
            // pixels wide is sampled at 5, 15 and so on up to 85.
            points.push_back(area.At(0.5f + Vec2(column, row) / (2.0f * reach + 1)));
        }
    }
    std::ranges::sort(points, {}, [&](Vec2 point) {
        // Many points are equally far from the middle; y and x settle their order, so that it is
        // the same in every run.
        return std::tuple(glm::distance(point, area.Center()), point.y, point.x);
    });
    return points;
}

std::vector<Patch> OwnPatches(Object& object) {
    std::vector<Patch> patches;
    if (IsHidden(object)) return patches;
    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        if (!component->IsEnabled()) continue;
        // Not exclusive with the branches below: an image that blocks taps gives both a widget and
        // a picture.
        if (IsWidget(*component)) AddPatch(patches, Patch::Kind::Widget, object, std::nullopt);
        if (const auto* drawable = dynamic_cast<const Drawable*>(component)) {
            if (ShowsSomething(*drawable))
                AddPatch(patches, Patch::Kind::Picture, object, drawable->WorldBounds());
        } else if (const auto* solid = dynamic_cast<const Collider*>(component)) {
            const Volume volume = solid->WorldVolume();
            AddPatch(patches, Patch::Kind::Collider, object,
                     Bounds::Around(volume.center, 2.0f * volume.HalfBounds()));
        } else if (const auto* flat = dynamic_cast<const Collider2D*>(component)) {
            AddPatch(patches, Patch::Kind::Collider2D, object, BoundsOf(*flat));
        }
    }
    return patches;
}

std::vector<Patch> TouchablePatches(Object& object) {
    const auto takesTouches = [](const auto& component) {
        return IsWidget(*component) || dynamic_cast<const Collider*>(component.get()) ||
               dynamic_cast<const Collider2D*>(component.get());
    };
    // Spares objects without any such component the climb through their parents and the
    // projection.
    if (std::ranges::none_of(object.Components(), takesTouches)) return {};
    std::vector<Patch> patches = OwnPatches(object);
    std::erase_if(patches, [](const Patch& patch) { return patch.kind == Patch::Kind::Picture; });
    return patches;
}

std::vector<Patch> PatchesInTree(Object& object) {
    std::vector<Patch> patches = OwnPatches(object);
    // Only an inactive object ends the descent. Below a hidden but active one, each child is
    // judged by itself.
    for (int index = 0; object.IsActive() && index < object.ChildCount(); ++index) {
        std::ranges::move(PatchesInTree(object.Child(index)), std::back_inserter(patches));
    }
    return patches;
}

std::vector<Patch> MarkerPatches(Object& object) {
    std::vector<Patch> patches;
    if (!IsHidden(object)) AddPatch(patches, Patch::Kind::Picture, object, std::nullopt);
    return patches;
}

bool IsVisible(Object& object) {
    const std::vector<Patch> patches = PatchesInTree(object);
    // With nothing to draw in the whole branch, any patch is one to touch.
    if (!object.GetInChildren<Drawable>()) return !patches.empty();
    return std::ranges::count(patches, Patch::Kind::Picture, &Patch::kind) > 0;
}

std::string ExplainAbsence(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        if (!above->IsActiveSelf()) return fmt::format("is hidden, as {} is inactive", above->name);
    }
    // All ancestors are active by now, so only fading and scale are left for IsHidden to find.
    return IsHidden(object) ? "is hidden: faded out or shrunk to nothing" : "is off screen or shows nothing";
}

std::vector<Object*> ObjectsNamed(std::string_view path) {
    std::vector<Object*> found;
    const World& world = World::Current();
    for (int index = 0; index < world.RootCount(); ++index) CollectNamed(world.Root(index), path, found);
    const auto isInactive = [](const Object* object) { return !object->IsActive(); };
    // The result is all active or all inactive, never a mixture.
    if (!std::ranges::all_of(found, isInactive)) std::erase_if(found, isInactive);
    return found;
}

}  // namespace play
