#pragma once

#include "engine/core/Handle.h"

#include <vector>

class b2World;

namespace engine {

class Collider2D;

/// Remembers which 2D colliders touch, and tells ContactListener2Ds what has changed after each step. It goes
/// by colliders, not fixtures, so a shape that is rebuilt does not leave and enter again.
class Contacts2D {
public:
    bool IsEmpty() const { return touching.empty(); }

    /// Gives each body in an area effector its push for the coming step.
    void ApplyEffectors() const;
    void Report(b2World& space);

private:
    struct Contact {
        Handle<Collider2D> first;
        Handle<Collider2D> second;
        bool isTrigger;

        bool operator==(const Contact& other) const;
    };

    static std::vector<Contact> Find(b2World& space);

    std::vector<Contact> touching;
};

}  // namespace engine
