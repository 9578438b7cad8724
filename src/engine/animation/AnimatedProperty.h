#pragma once

#include <string>

#include "engine/assets/Node.h"

namespace engine {

struct ComponentType;
struct FieldInfo;

/// One thing that clips move, such as the rotation of the object "head". Its value is four numbers.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    bool operator==(const AnimatedProperty& other) const {
        return kind == other.kind && field == other.field && target == other.target;
    }

    /// The name or path of a descendant; empty for the animator's own object.
    std::string target;
    Kind kind = Kind::Position;
    const ComponentType* component = nullptr;
    const FieldInfo* field = nullptr;
    /// On or off, with nothing between.
    bool isSwitch = false;
    Node written;
};

/// What a clip does to a property: its value becomes `offset + factor * rest`. That one form holds a move,
/// a scaling, an absolute value (factor 0) and any blend of them, and by default changes nothing.
/// A rotation's offset is in Euler angles, so that keys can ask for whole turns.
struct PropertyChange {
    /// This change, and `next` on top of it.
    PropertyChange Then(const PropertyChange& next) const {
        return {next.offset + next.factor * offset, next.factor * factor};
    }

    /// `share` may overshoot 0..1.
    PropertyChange Toward(const PropertyChange& other, float share) const {
        return {glm::mix(offset, other.offset, share), glm::mix(factor, other.factor, share)};
    }

    PropertyChange Weighted(float weight) const { return PropertyChange().Toward(*this, weight); }

    Vec4 offset{0};
    Vec4 factor{1};
};

}  // namespace engine
