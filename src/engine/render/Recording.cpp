/*
 * Turns the active scene into a list of render passes. One walk over the object tree collects
 * cameras, drawables and overlays; each camera then records the drawables that it can see, and
 * each overlay records itself. Cameras come before overlays, both by their order. A pass that
 * covers the whole screen drops those before it, and at the end solid meshes behind a large
 * overlay panel are taken out.
 */
#include "engine/render/Recording.h"

#include <functional>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>
#include <map>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// Everything that is switched on and takes part in the picture.
struct Cast {
    // Plain pointers into the scene, so the components must outlive the recording.
    std::vector<const Camera*> cameras;
    std::vector<Drawable*> drawables;
    std::vector<Overlay*> overlays;
};

/// Equal keys keep their order. The library's stable sort does not compile without a warning.
template <class Item, class KeyOf>
void SortBy(std::vector<Item>& items, KeyOf keyOf) {
    // The unary plus turns a reference to a number into a plain value type. The expression is
    // never evaluated, so an empty list is fine.
    std::multimap<decltype(+std::invoke(keyOf, items.front())), Item> sorted;
    // A multimap puts an equal key after those already there, which keeps the order.
    for (const Item& item : items) sorted.emplace(std::invoke(keyOf, item), item);
    items.clear();
    for (const auto& [key, item] : sorted) items.push_back(item);
}

void Gather(const Object& object, Cast& cast) {
    // An inactive object takes its whole subtree out of the picture.
    if (!object.IsActive()) return;
    if (const Handle<Overlay> overlay = object.Get<Overlay>()) {
        if (overlay->IsEnabled()) cast.overlays.push_back(overlay.Get());
        // Even a disabled overlay ends the walk here, so its tree is not drawn by the cameras
        // instead.
        return;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) cast.drawables.push_back(drawable);
        if (const auto* camera = dynamic_cast<Camera*>(component.get())) cast.cameras.push_back(camera);
    }
    for (int index = 0; index < object.ChildCount(); ++index) Gather(object.Child(index), cast);
}

/// How far a box reaches from its centre along `direction`.
float Reach(const Bounds& bounds, Vec3 direction) {
    // Half the box's size along each axis, weighted by the direction: a box of 2 by 4 by 6 reaches
    // 3 along z. The direction need not have length 1; the result scales with it.
    return glm::dot(bounds.Size(), glm::abs(direction)) / 2;
}

// A visible point has x, y and z between -w and w in clip space, which gives six planes, each a
// sum or difference of matrix rows. The box is out only if it lies wholly beyond one of them, so
// some boxes near a corner are kept though they cannot be seen. The planes need no normalising,
// since distance and reach scale alike.
bool IsOutOfSight(const Bounds& bounds, const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            if (glm::dot(plane, Vec4(bounds.Center(), 1)) + Reach(bounds, Vec3(plane)) < 0) return true;
        }
    }
    return false;
}

/// By sorting order, then from far to near.
std::multimap<std::pair<int, float>, Drawable*> SeenInOrder(const std::vector<Drawable*>& drawables,
                                                            LayerMask mask, const RenderPass& pass) {
    const Mat4 worldToClip = pass.projection * InverseAffine(pass.pose);
    const Vec3 forward(pass.pose[2]);

    std::multimap<std::pair<int, float>, Drawable*> seen;
    for (Drawable* drawable : drawables) {
        if (!mask.Contains(drawable->Owner().layer)) continue;
        Guard([&] {
            const std::optional<Bounds> bounds = drawable->WorldBounds();
            // Leaves only the lambda, so the loop goes on with the next drawable.
            if (bounds && IsOutOfSight(*bounds, worldToClip)) return;
            const Vec3 center = bounds ? bounds->Center() : drawable->Owner().Position();
            // Negated so that ascending keys run from far to near: depths of 10 and 3 become -10
            // and -3. Depth is measured from the world's origin, which shifts all of them equally
            // and leaves the order alone.
            seen.emplace(std::pair(drawable->sortingOrder, -glm::dot(center, forward)), drawable);
        });
    }
    return seen;
}

RenderPass RecordCamera(const Camera& camera, const std::vector<Drawable*>& drawables) {
    RenderPass pass{.pose = camera.ShakenPose(),
                    .projection = camera.Projection(),
                    .viewport = camera.PixelRect(),
                    .ambient = Lighting::Ambient()};
    if (camera.clear == Camera::Clear::Background) {
        pass.background = {camera.background, camera.backgroundBottom.value_or(camera.background)};
        // With a smaller viewport, earlier passes still show around it.
        pass.hidesEarlierPasses = camera.viewport == Camera::wholeScreen;
    }

    DrawContext context(pass);
    for (const auto& [rank, drawable] : SeenInOrder(drawables, camera.layerMask, pass)) {
        Guard([&] { drawable->Draw(context); });
    }

    // By their far sides, so that a room comes after the things in it.
    const Vec3 forward = context.ViewForward();
    // A room centred at depth 10 with a reach of 5 gets 15, and a chair at 12 with a reach of 1
    // gets 13, so the chair is drawn first.
    SortBy(pass.solids, [forward](const MeshDraw& solid) {
        return glm::dot(solid.worldBounds.Center(), forward) + Reach(solid.worldBounds, forward);
    });
    return pass;
}

RenderPass RecordOverlay(Overlay& overlay) {
    // The pose stays the identity, so world units are the logical pixels that the projection
    // spans.
    RenderPass pass{.isOverlay = true,
                    .projection = glm::orthoLH_NO(0.0f, Screen::Width(), 0.0f, Screen::Height(),
                                                  -Overlay::depthReach, Overlay::depthReach),
                    .viewport = {{0, 0}, Screen::Size()}};
    DrawContext context(pass);
    Guard([&] { overlay.DrawOverlay(context); });
    return pass;
}

bool LiesWithin(const Rect& area, const Bounds& bounds, const RenderPass& pass) {
    const Mat4 worldToClip = pass.projection * InverseAffine(pass.pose);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the corner: 5 takes the high x, the low y and the high z.
        const glm::bvec3 isHigh(corner & 1, corner & 2, corner & 4);
        const Vec4 clip = worldToClip * Vec4(glm::mix(bounds.min, bounds.max, isHigh), 1);
        // A corner level with or behind the viewer has no place on the screen, so the box counts
        // as not covered. Otherwise -1 to 1 becomes 0 to 1 across the viewport, as 0.5 becomes
        // 0.75.
        if (clip.w <= 0 || !area.Contains(pass.viewport.At(Vec2(clip) / clip.w * 0.5f + 0.5f))) return false;
    }
    return true;
}

/// Spares the cameras what lies behind a large panel, such as a dialog's.
void HideBehindPanel(std::vector<RenderPass>& passes) {
    constexpr float leastShareOfScreen = 0.1f;
    constexpr float smoothedEdge = 4;
    Rect panel;
    for (const RenderPass& pass : passes) {
        if (AreaOf(pass.largestOpaque) > AreaOf(panel)) panel = pass.largestOpaque;
    }
    // On a screen of 1000 by 1000 a panel needs an area of 100000, such as 400 by 250; no panel at
    // all counts as 0.
    if (AreaOf(panel) < leastShareOfScreen * Screen::Width() * Screen::Height()) return;

    // Keeps drawing what lies behind the panel's rim: 400 by 250 becomes 392 by 242.
    panel = {panel.min + smoothedEdge, panel.max - smoothedEdge};
    for (RenderPass& pass : passes) {
        if (pass.isOverlay) continue;
        pass.hidden = panel;
        std::erase_if(pass.solids, [&](const MeshDraw& solid) {
            // An outline is kept because its border reaches beyond the bounds of the model.
            return solid.outlineWidth == 0 && LiesWithin(panel, solid.worldBounds, pass);
        });
    }
}

}  // namespace

std::vector<RenderPass> RecordFrame() {
    const World& world = World::Current();
    Cast cast;
    for (int index = 0; index < world.RootCount(); ++index) Gather(world.Root(index), cast);
    SortBy(cast.cameras, &Camera::order);
    SortBy(cast.overlays, &Overlay::OverlayOrder);

    std::vector<RenderPass> passes;
    const auto add = [&passes](RenderPass pass) {
        // Cameras are added in drawing order, so everything in the list so far would be painted
        // over.
        if (pass.hidesEarlierPasses) passes.clear();
        passes.push_back(std::move(pass));
    };
    for (const Camera* camera : cast.cameras) {
        if (camera->viewport.IsEmpty()) continue;
        add(RecordCamera(*camera, cast.drawables));
    }
    for (Overlay* overlay : cast.overlays) add(RecordOverlay(*overlay));
    // Has to come last, since the panels are known only once the overlays are recorded.
    HideBehindPanel(passes);
    return passes;
}

}  // namespace engine
