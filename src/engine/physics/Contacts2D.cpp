/*
 * Compares the pairs of colliders that touch after this step with those after the last one, and
 * turns the differences into enter, stay and exit calls. ApplyEffectors pushes bodies by the list
 * that the latest Report left behind. Contacts hold handles, which are checked again before the
 * calls because a listener may destroy or switch off a collider that is still to be told.
 */
#include "engine/physics/Contacts2D.h"

#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Callback = void (ContactListener2D::*)(Collider2D&);

template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool IsEnabled(const Handle<Collider2D>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

Collider2D* ColliderOf(b2Fixture& fixture) {
    // Relies on the fixture's user data holding the address of its Collider2D.
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

void Tell(const Handle<Collider2D>& to, const Handle<Rigidbody2D>& body, const Handle<Collider2D>& other,
          Callback callback) {
    if (!to) return;
    const auto call = [&](ContactListener2D& listener) {
        // Checked for each listener, since the one before may have destroyed the other collider.
        if (other) (listener.*callback)(*other);
    };
    const Object& object = to->Owner();
    object.Notify<ContactListener2D>(call);
    // A body on the collider's own object is left out, or its listeners would hear the call twice.
    if (body && &body->Owner() != &object) body->Owner().Notify<ContactListener2D>(call);
}

void TellBoth(const Handle<Collider2D>& first, const Handle<Collider2D>& second, Callback callback) {
    if (!first || !second) return;
    // The first side may adopt the second, and must not then hear of itself as the second's body.
    const Handle<Rigidbody2D> secondBody = second->Body();
    Tell(first, first->Body(), second, callback);
    Tell(second, secondBody, first, callback);
}

}  // namespace

bool Contacts2D::Contact::operator==(const Contact& other) const {
    // The order of the two colliders does not matter. A pair that turns from solid to trigger
    // counts as a new contact, and so enters.
    return isTrigger == other.isTrigger && ((first == other.first && second == other.second) ||
                                            (first == other.second && second == other.first));
}

void Contacts2D::ApplyEffectors() const {
    std::vector<std::pair<AreaEffector2D*, Rigidbody2D*>> pushed;
    const auto push = [&](const Collider2D& zone, const Collider2D& visitor) {
        AreaEffector2D* effector = zone.Owner().Get<AreaEffector2D>().Get();
        if (!zone.isTrigger || !effector || !effector->IsEnabled()) return;
        Rigidbody2D* body = visitor.Body().Get();
        // A body with two colliders in the zone is pushed once, not twice. Two effectors still
        // push the same body once each.
        if (!body || Contains(pushed, {effector, body})) return;
        pushed.emplace_back(effector, body);
        body->AddForce(effector->WorldForce());
    };
    for (const Contact& contact : touching) {
        // Either collider may have been destroyed or switched off since the last Report.
        if (!IsEnabled(contact.first) || !IsEnabled(contact.second)) continue;
        push(*contact.first, *contact.second);
        push(*contact.second, *contact.first);
    }
}

void Contacts2D::Report(b2World& space) {
    // The new list is in place before any listener runs.
    const std::vector<Contact> before = std::exchange(touching, Find(space));
    for (const Contact& contact : before) {
        // There is no check for enabled colliders here, because switching one off must still lead
        // to an exit. TellBoth drops the destroyed ones.
        if (contact.isTrigger && !Contains(touching, contact))
            TellBoth(contact.first, contact.second, &ContactListener2D::OnTriggerExit2D);
    }
    for (const Contact& contact : touching) {
        // Checked at each contact, as a listener told earlier in this loop may have switched a
        // collider off.
        if (!IsEnabled(contact.first) || !IsEnabled(contact.second)) continue;
        const bool isNew = !Contains(before, contact);
        if (contact.isTrigger) {
            TellBoth(contact.first, contact.second,
                     isNew ? &ContactListener2D::OnTriggerEnter2D : &ContactListener2D::OnTriggerStay2D);
        } else if (isNew) {
            TellBoth(contact.first, contact.second, &ContactListener2D::OnCollisionEnter2D);
        }
    }
}

std::vector<Contacts2D::Contact> Contacts2D::Find(b2World& space) {
    std::vector<Contact> found;
    // Box2D lists a contact as soon as the bounding boxes overlap, so each pair still has to be
    // tested for real touch.
    for (b2Contact* contact = space.GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        const bool isTrigger = a.IsSensor() || b.IsSensor();
        // Box2D's own flag is a step old, and stale altogether between sleeping bodies.
        const bool touches = isTrigger
                                 ? b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0,
                                                 a.GetBody()->GetTransform(), b.GetBody()->GetTransform())
                                 : contact->IsTouching();
        if (touches) found.push_back({ColliderOf(a), ColliderOf(b), isTrigger});
    }
    return found;
}

}  // namespace engine
