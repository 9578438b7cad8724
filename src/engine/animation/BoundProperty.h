#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/scene/Component.h"

namespace engine {

/// An animated property as found below one object. Its rest is the value that it had when a clip took hold of
/// it. One that is not there, or no longer, takes values and does nothing with them.
class BoundProperty {
public:
    BoundProperty(const AnimatedProperty& animated, Object& root);

    /// Throws a ContentError when it was not found.
    void Check(const Object& root) const;
    bool IsWithin(const Object& ancestor) const { return object && object->IsWithin(ancestor); }

    Vec4 Rest() const { return driven || !object ? rest : Read(); }
    /// `unit` scales positions.
    Vec4 Changed(Vec4 value, const PropertyChange& change, float unit) const;
    Vec4 Blend(Vec4 from, Vec4 to, float share) const;

    void Drive(Vec4 value);
    /// Puts it back to rest if it has been driven, and so leaves it to code.
    void Release();

private:
    Vec4 Read() const;
    void Write(Vec4 value) const;

    const AnimatedProperty* property;
    Handle<Object> object;
    Handle<Component> component;
    Vec4 rest{0};
    bool driven = false;
};

}  // namespace engine
