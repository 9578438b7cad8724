#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

namespace engine {

class Component;

/// A thing in the world: a pose, ordered children and the components that give it a look and a behaviour.
class Object final : public Tracked {
public:
    /// An empty, active object: the last child of `parent`, or a root of the scene.
    static Object& Create(std::string name, Handle<Object> parent = nullptr);

    explicit Object(std::string objectName);
    ~Object() override;

    std::string name;
    std::string tag;
    Layer layer;

    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// Active itself, and so are all its ancestors.
    bool IsActive() const { return activeInHierarchy; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Runs the wake, enable or disable steps of everything affected before it returns.
    void SetActive(bool active);

    /// At the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();

    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();
    /// While the application is paused, only objects marked so, and their descendants, are stepped.
    void SetRunsWhilePaused(bool runs) { runsWhilePaused = runs; }
    bool RunsWhilePaused() const;

    Handle<Object> Parent() const { return parent; }
    /// Appends this as the last child, keeping its world pose unless told to keep the local one.
    void SetParent(Handle<Object> newParent, bool keepWorldPose = true);
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const { return *children.at(index); }
    /// A snapshot, safe to walk while children come and go.
    std::vector<Handle<Object>> Children() const;
    /// The nearest descendant of that name, active or not. In "Door/Knob" each name is sought below the last.
    Handle<Object> FindDescendant(std::string_view path) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here; exact unless a turned child sits under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 LocalToWorld(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
    Vec3 WorldToLocal(Vec3 point) const { return TransformPoint(InverseAffine(WorldMatrix()), point); }

    const Mat4& WorldMatrix() const;

    /// On an active object the component wakes and is enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component of that type, or none.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Here or on the nearest ancestor that has one.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// Here or on a descendant, active or not, parents first.
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (size_t index = 0; !found && index < children.size(); ++index) {
            found = children[index]->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> found;
        for (Component* component : ComponentsInTree()) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }

    /// Calls `call(listener)` for each active and enabled component here that implements `Listener`.
    template <class Listener, class Callback>
    void Notify(Callback&& call) const {
        for (size_t index = 0; index < components.size(); ++index) {
            auto* listener = dynamic_cast<Listener*>(components[index].get());
            if (listener && IsListening(index)) Guard([&] { call(*listener); });
        }
    }

private:
    friend class World;
    friend class TemplateBuilder;
    using Objects = std::vector<std::unique_ptr<Object>>;

    Objects& Siblings() const;
    std::unique_ptr<Object> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInTree() const;
    void CollectComponents(std::vector<Component*>& found) const;
    bool IsListening(size_t componentIndex) const;
    void RefreshActivation();
    void MarkActivation(std::vector<Component*>& affected);
    void MarkDestroyed();
    void EndLifetimes();
    void PoseChanged();

    Object* parent = nullptr;
    Objects children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool worldMatrixIsStale = true;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyed = false;
    bool keptAcrossScenes = false;
    bool runsWhilePaused = false;
};

}  // namespace engine
