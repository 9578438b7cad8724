/*
 * Keeps the tree of objects: each one is owned by its parent's list, or by the world's roots, and
 * points back up through a raw `parent`. Two cached values follow from the ancestors: the world
 * matrix, marked stale downwards by PoseChanged and rebuilt on demand by WorldMatrix, and
 * activeInHierarchy, settled by RefreshActivation before components hear of it through
 * Synchronize. Moving and destroying both go through Detach, which picks the list by `parent`, so
 * `parent` may change only after it. A destroyed object moves to the world's graveyard and stays
 * allocated until the world clears that.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Searches breadth first, so a child beats a grandchild of the same name, and the earlier sibling
// wins within one parent. The ancestor itself is not a candidate.
Object* NearestBelow(const Object& ancestor, std::string_view name) {
    std::vector<const Object*> queue{&ancestor};
    for (size_t next = 0; next < queue.size(); ++next) {
        const Object& searched = *queue[next];
        for (int index = 0; index < searched.ChildCount(); ++index) {
            Object& child = searched.Child(index);
            if (child.name == name) return &child;
            if (child.ChildCount() > 0) queue.push_back(&child);
        }
    }
    return nullptr;
}

// A zero divisor leaves the value as it is, so a parent flattened to scale 0 does not put
// infinities into a child's scale.
float DividedOrKept(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

}  // namespace

Object& Object::Create(std::string name, Handle<Object> parent) {
    auto made = std::make_unique<Object>(std::move(name));
    Object& object = *made;
    // Set before Siblings is called, which chooses the owning list by it.
    object.parent = parent.Get();
    // Written directly, without RefreshActivation: a new object has no components or children to
    // tell.
    object.activeInHierarchy = !parent || parent->IsActive();
    if (parent) object.layer = parent->layer;
    object.Siblings().push_back(std::move(made));
    return object;
}

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

std::string Object::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

// Under an inactive parent this just stores the flag; MarkActivation then finds no change, and the
// flag counts once the parent becomes active.
void Object::SetActive(bool active) {
    activeSelf = active;
    RefreshActivation();
}

void Object::Destroy() {
    World::Current().Doom(*this, 0);
}

void Object::DestroyAfter(float seconds) {
    World::Current().Doom(*this, seconds);
}

// Marking the whole tree first makes a nested DestroyNow or SetParent on any part of it return at
// once, so the collected component pointers hold while the steps run. Components are disabled
// before the first OnDestroy, and lifetimes end after the last one.
void Object::DestroyNow() {
    if (destroyed) return;
    MarkDestroyed();
    RefreshActivation();
    for (Component* component : ComponentsInTree()) {
        // A component that never woke gets no OnDestroy, and clearing the flag first rules out a
        // second one.
        if (std::exchange(component->hasWoken, false)) Guard([component] { component->OnDestroy(); });
    }
    EndLifetimes();
    World::Current().graveyard.push_back(Detach());
    // Cleared after Detach, which still needs it to find the list.
    parent = nullptr;
}

// The world looks at this flag on roots alone, so a child has to leave its parent for it to count.
void Object::KeepAcrossScenes() {
    keptAcrossScenes = true;
    if (parent) SetParent(nullptr);
}

bool Object::RunsWhilePaused() const {
    return runsWhilePaused || (parent && parent->RunsWhilePaused());
}

// Setting the same parent again moves the object to the end of its siblings. The world pose is
// read before the move because it is worked out through the old parent.
void Object::SetParent(Handle<Object> newParent, bool keepWorldPose) {
    if (destroyed) return;
    // IsWithin is true for the object itself too, so this refuses both itself and its descendants
    // as parent. Otherwise the tree would close into a ring and the recursive walks would not end.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot go inside itself.");
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::unique_ptr<Object> self = Detach();
    parent = newParent.Get();
    Siblings().push_back(std::move(self));
    // Needed even when the local pose stays the same, since the cached matrices still contain the
    // old parent.
    PoseChanged();

    if (keepWorldPose) {
        const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
        SetPosition(position);
        SetRotation(rotation);
        // The local scale is what remains after the new parent's share: a world scale of 6 under a
        // parent of 2 becomes 3, and under a parent of 0 it stays 6.
        SetLocalScale({DividedOrKept(scale.x, above.x), DividedOrKept(scale.y, above.y),
                       DividedOrKept(scale.z, above.z)});
    }
    RefreshActivation();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    const Objects& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

// For "Door/Knob" this finds the nearest "Door", then searches for "Knob" below that one. There is
// no going back: if that door has no knob, the result is none, even if a farther door has one.
Handle<Object> Object::FindDescendant(std::string_view path) const {
    const size_t slash = path.find('/');
    Object* first = NearestBelow(*this, path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->FindDescendant(path.substr(slash + 1));
}

// Setting an equal value leaves the cached matrices of the subtree valid.
void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) PoseChanged();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) PoseChanged();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) PoseChanged();
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

// World rotation is the parent's times the local one, so the local one is the parent's inverse
// times the wanted one, in that order.
void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

// Asking the parent first refreshes the chain from the root down, so an up-to-date matrix never
// hangs below a stale one. PoseChanged relies on this when it stops at the first stale object.
const Mat4& Object::WorldMatrix() const {
    if (worldMatrixIsStale) {
        const Mat4 local = PoseMatrix(localPosition, localRotation, localScale);
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldMatrixIsStale = false;
    }
    return worldMatrix;
}

// OnBuilt runs after the owner is set and before Synchronize, so it comes ahead of any waking.
Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.OnBuilt();
    added.Synchronize();
    return added;
}

Object::Objects& Object::Siblings() const {
    return parent ? parent->children : World::Current().roots;
}

// Hands ownership to the caller and leaves `parent` as it was. The object must still be in its
// sibling list, because the position found there is dereferenced.
std::unique_ptr<Object> Object::Detach() {
    Objects& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->ownerObject = this;
    return *components.emplace_back(std::move(component));
}

// Raw pointers in a fixed order: an object's own components, then each child's subtree.
std::vector<Component*> Object::ComponentsInTree() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void Object::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(found);
}

// Defined here because Object.h merely declares Component, so Notify cannot call its methods
// there.
bool Object::IsListening(size_t componentIndex) const {
    return components[componentIndex]->IsActiveAndEnabled();
}

// The flags of the whole tree change before any step runs, so that every step sees the final state.
void Object::RefreshActivation() {
    const bool wasActive = activeInHierarchy;
    std::vector<Component*> affected;
    MarkActivation(affected);
    // Sequences of objects that went inactive are stopped before their components run any disable
    // step. Delayed calls are not touched.
    if (wasActive && !activeInHierarchy) World::Current().scheduler->StopOnInactiveObjects();
    for (Component* component : affected) component->Synchronize();
}

// Stops where nothing changes, since the children depend on this object's state alone. The flag is
// written before descending because each child reads it from its parent.
void Object::MarkActivation(std::vector<Component*>& affected) {
    const bool active = activeSelf && !destroyed && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->MarkActivation(affected);
}

void Object::MarkDestroyed() {
    destroyed = true;
    for (const auto& child : children) child->MarkDestroyed();
}

void Object::EndLifetimes() {
    EndLifetime();
    for (const auto& component : components) component->EndLifetime();
    for (const auto& child : children) child->EndLifetimes();
}

void Object::PoseChanged() {
    // The descendants of a stale object are all stale already.
    if (std::exchange(worldMatrixIsStale, true)) return;
    for (const auto& child : children) child->PoseChanged();
}

}  // namespace engine
