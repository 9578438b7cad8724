/*
 * Ties an animated property to the object or component that it names below a root, and handles its
 * value as a Vec4 whatever its kind. Changed and Blend only calculate. Drive and Release are the
 * pair that touch the object: Drive remembers the rest value before writing, and Release writes
 * that value back.
 */
#include "engine/animation/BoundProperty.h"

#include "engine/assets/ComponentRegistration.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The constructor takes w first, while the packed form keeps it last.
Quat AsRotation(Vec4 packed) {
    return {packed.w, packed.x, packed.y, packed.z};
}

}  // namespace

BoundProperty::BoundProperty(const AnimatedProperty& animated, Object& root)
    : property(&animated),
      object(animated.target.empty() ? Handle<Object>(root) : root.FindDescendant(animated.target)) {
    if (object && animated.component) component = animated.component->On(*object);
}

// The object is checked first, since the later message reads its name.
void BoundProperty::Check(const Object& root) const {
    if (!object)
        property->written.Fail(fmt::format("'{}' has no object or bone '{}'", root.name, property->target));
    if (property->component && !component) {
        property->written.Fail(fmt::format("'{}' has no {}", object->name, property->component->name));
    }
    if (property->kind == Kind::Active && property->target.empty()) {
        property->written.Fail("hiding its own object would reset the animator: hide a child");
    }
}

// Other kinds get offset plus factor times value: a value of 2 with factor 0.5 and offset 3 gives
// 4. A rotation uses only factor.x, as the share of the turn that is kept, and then turns by the
// offset's angles in the frame so reached.
Vec4 BoundProperty::Changed(Vec4 value, const PropertyChange& change, float unit) const {
    if (property->kind == Kind::Rotation) {
        const Quat kept =
            change.factor.x < 1 ? Slerp({1, 0, 0, 0}, AsRotation(value), change.factor.x) : AsRotation(value);
        return Packed(kept * FromEuler(Vec3(change.offset)));
    }
    return change.offset * (property->kind == Kind::Position ? unit : 1) + change.factor * value;
}

Vec4 BoundProperty::Blend(Vec4 from, Vec4 to, float share) const {
    if (share >= 1 || from == to) return to;
    if (property->kind == Kind::Rotation) return Packed(Slerp(AsRotation(from), AsRotation(to), share));
    return glm::mix(from, to, share);
}

// Rest() returns the stored value once `driven` is set, so driving again does not take an animated
// value for the rest. It must therefore run before the flag is set.
void BoundProperty::Drive(Vec4 value) {
    rest = Rest();
    driven = true;
    if (object && value != Read()) Write(value);
}

void BoundProperty::Release() {
    if (std::exchange(driven, false) && object) Write(rest);
}

Vec4 BoundProperty::Read() const {
    switch (property->kind) {
        case Kind::Position: return {object->LocalPosition(), 0};
        case Kind::Rotation: return Packed(object->LocalRotation());
        case Kind::Scale: return {object->LocalScale(), 1};
        case Kind::Active: return Vec4(object->IsActiveSelf() ? 1.0f : 0.0f);
        case Kind::Field: break;
    }
    return component ? property->field->get(InstanceOf(*component)) : Vec4(0);
}

void BoundProperty::Write(Vec4 value) const {
    switch (property->kind) {
        case Kind::Position: object->SetLocalPosition(Vec3(value)); break;
        case Kind::Rotation: object->SetLocalRotation(AsRotation(value)); break;
        case Kind::Scale: object->SetLocalScale(Vec3(value)); break;
        // A blended value lies between 0 and 1, so the object switches halfway.
        case Kind::Active: object->SetActive(value.x >= 0.5f); break;
        case Kind::Field:
            if (component) property->field->set(InstanceOf(*component), value);
            break;
    }
}

}  // namespace engine
