#pragma once

// A component derives from any of these to hear about the colliders on its object, and about those of its
// body if the object has one.

namespace engine {

class Collider;
class Collider2D;

/// Hears the pointer on 3D colliders, as seen by the main camera. The nearest collider takes it, and the UI
/// does not block it.
class ColliderPointerListener {
public:
    virtual ~ColliderPointerListener() = default;

    /// The pointer went down on the collider or slid onto it. Like a finger, it does not hover.
    virtual void OnColliderEntered() {}
    virtual void OnColliderPressed() {}
    /// The press that began on the collider ended on it. Comes before the release.
    virtual void OnColliderClicked() {}
    /// The press that began on the collider ended, anywhere.
    virtual void OnColliderReleased() {}
};

/// Hears two 3D colliders begin to overlap, when at least one is a trigger. Neither needs a body.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    virtual void OnTriggerEnter(Collider& other) = 0;
};

/// Hears contacts between 2D colliders, of which one must belong to a dynamic body. Both sides hear them
/// after the step, so a listener may change anything.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// At every later step while they overlap.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    /// Also when the other was switched off, but not when it was destroyed.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    /// Neither is a trigger.
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
};

}  // namespace engine
