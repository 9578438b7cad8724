/*
 * Builds tweens and hands them to the TweenSystem, which owns and steps them; a Tween holds only a
 * weak reference. Each factory packs its movement into a `begin` function. The system calls that
 * once the delay is over, and only then is the start value read and the function made that sets
 * the property for each eased fraction. Until then, and while it runs, the tween can still be
 * changed through WithEase and its like, which do nothing once the run is gone.
 */
#include "engine/animation/Tween.h"

#include <glm/ext/quaternion_common.hpp>
#include <stdexcept>

#include "engine/animation/CatmullRomPath.h"
#include "engine/animation/TweenSystem.h"
#include "engine/assets/ComponentRegistration.h"

namespace engine {
namespace {

using Property = TweenRun::Property;
using Apply = TweenRun::Apply;
using Begin = std::function<Apply()>;

// The functions of a tween run only while its target lives, so they may hold plain references to it.
std::shared_ptr<TweenRun> Launch(Object& object, Tracked& target, Property property, float seconds,
                                 Begin begin) {
    // The system shares ownership from here on, so the run stays alive when the caller drops the
    // returned Tween.
    auto run = World::GetSystem<TweenSystem>().Add();
    run->object = object;
    run->target = target;
    run->property = property;
    run->seconds = seconds;
    run->begin = std::move(begin);
    return run;
}

/// One part of an object's pose.
template <class T>
struct PosePart {
    Property property;
    T (Object::*get)() const;
    void (Object::*set)(T);
};

// World and local position count as the same property, so a Move that begins overrules a running
// MoveLocal of the same object, and the other way round.
constexpr PosePart<Vec3> worldPosition{Property::Position, &Object::Position, &Object::SetPosition};
constexpr PosePart<Vec3> localPosition{Property::Position, &Object::LocalPosition, &Object::SetLocalPosition};
constexpr PosePart<Quat> localRotation{Property::Rotation, &Object::LocalRotation, &Object::SetLocalRotation};
constexpr PosePart<Vec3> localScale{Property::Scale, &Object::LocalScale, &Object::SetLocalScale};

/// `route` is given the start value, and answers with the value as a function of the fraction.
template <class T, class Route>
std::shared_ptr<TweenRun> Steer(Object& object, PosePart<T> part, float seconds, Route route) {
    // Two stages: the outer function reads the start value when the tween begins, and the inner
    // one keeps the finished way and is called in each step. A delayed tween thus starts from
    // wherever the object is by then.
    return Launch(object, object, part.property, seconds, [&object, part, route]() -> Apply {
        return [&object, part, way = route((object.*part.get)())](float t) { (object.*part.set)(way(t)); };
    });
}

auto Straight(Vec3 to) {
    return [to](Vec3 from) { return [from, to](float t) { return glm::mix(from, to, t); }; };
}

auto Turn(Vec3 degrees) {
    return [to = FromEuler(degrees)](Quat from) {
        // slerp takes the shorter side, so a turn from 0 to 270 degrees about one axis goes 90
        // degrees backwards.
        return [from, to](float t) { return glm::normalize(glm::slerp(from, to, t)); };
    };
}

auto Arc(Vec3 to, float height) {
    return [to, height](Vec3 from) {
        // The added height is 0 at both ends and full at t = 0.5; with a height of 2 it is 1.5 at
        // t = 0.25. An ease that overshoots 1 dips below the straight way.
        return [=](float t) { return glm::mix(from, to, t) + Vec3(0, 4 * height * t * (1 - t), 0); };
    };
}

auto Curve(std::vector<Vec3> points) {
    return [points = std::move(points)](Vec3 from) {
        std::vector<Vec3> all = points;
        // A list that already begins at the present position does not get that point twice. The
        // comparison is exact, so a start that is merely close is still added.
        if (all.empty() || all.front() != from) all.insert(all.begin(), from);
        return [path = CatmullRomPath(std::move(all))](float t) { return path.At(t); };
    };
}

const FieldInfo* FindField(const Component& component, std::string_view name) {
    const ComponentType* type = ComponentType::Of(component);
    const FieldInfo* field = type ? type->schema().FindField(name) : nullptr;
    // A field that cannot be set counts as missing.
    return field && field->set ? field : nullptr;
}

/// Moves those of a field's four numbers where `share` is 1, and leaves the others to whoever sets them.
Begin FieldChange(Component& component, std::string_view name, Vec4 to, Vec4 share) {
    // Looked up at the call, so a missing field throws to the caller and not in some later frame.
    const FieldInfo* field = FindField(component, name);
    if (!field)
        throw std::invalid_argument(fmt::format("{}: no {} to tween", component.Owner().Path(), name));
    return [instance = InstanceOf(component), field, to, share]() -> Apply {
        return [=, from = field->get(instance)](float t) {
            // The field is read again in each step, so numbers with a share of 0 keep what others
            // wrote meanwhile. Halfway through fading a colour from 1 to 0, red, green and blue
            // stay as they are and the fourth number becomes 0.5.
            field->set(instance, glm::mix(field->get(instance), glm::mix(from, to, t), share));
        };
    };
}

}  // namespace

Tween Tween::Move(Handle<Object> object, Vec3 to, float seconds) {
    return Tween(Steer(*object, worldPosition, seconds, Straight(to)));
}

Tween Tween::MoveLocal(Handle<Object> object, Vec3 to, float seconds) {
    return Tween(Steer(*object, localPosition, seconds, Straight(to)));
}

Tween Tween::RotateLocal(Handle<Object> object, Vec3 to, float seconds) {
    return Tween(Steer(*object, localRotation, seconds, Turn(to)));
}

Tween Tween::Scale(Handle<Object> object, Vec3 to, float seconds) {
    return Tween(Steer(*object, localScale, seconds, Straight(to)));
}

Tween Tween::Scale(Handle<Object> object, float to, float seconds) {
    return Scale(std::move(object), Vec3(to), seconds);
}

Tween Tween::Jump(Handle<Object> object, Vec3 to, float height, float seconds) {
    return Tween(Steer(*object, worldPosition, seconds, Arc(to, height)));
}

Tween Tween::Path(Handle<Object> object, std::vector<Vec3> points, float seconds) {
    return Tween(Steer(*object, worldPosition, seconds, Curve(std::move(points))));
}

Tween Tween::PathLocal(Handle<Object> object, std::vector<Vec3> points, float seconds) {
    return Tween(Steer(*object, localPosition, seconds, Curve(std::move(points))));
}

Tween Tween::Fade(Handle<Component> component, float to, float seconds) {
    // `alpha` goes first; without one, only the fourth number of `color` is moved. A component
    // with neither makes FieldChange throw.
    const Begin change = FindField(*component, "alpha")
                             ? FieldChange(*component, "alpha", Vec4(to), Vec4(1))
                             : FieldChange(*component, "color", Vec4(to), {0, 0, 0, 1});
    // The component is the target, so the tween ends with it, while its owner is noted as the
    // object so that KillAll finds it.
    return Tween(Launch(component->Owner(), *component, Property::Alpha, seconds, change));
}

void Tween::KillAll(Handle<Object> object) {
    World::GetSystem<TweenSystem>().KillAll(object);
}

Tween Tween::WithEase(Ease ease) const {
    // The returned Tween refers to the same run, so calls can be chained or made later.
    if (const auto state = run.lock()) state->ease = ease;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (const auto state = run.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::BackAndForth(int legs) const {
    // An even number of legs ends back at the start value: 2 goes there and back, 3 ends at the
    // new value.
    if (const auto state = run.lock()) state->legs = legs;
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = run.lock();
    // An ended run, or one whose target is gone, stays in the system until its next clean-up, so a
    // successful lock is not enough.
    return state && !state->ended && state->target;
}

Tween::operator Wait() const {
    // The copy holds only a weak reference and does not prolong the tween. An empty Tween is over
    // at once.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

}  // namespace engine
