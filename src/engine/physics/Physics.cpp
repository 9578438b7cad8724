/*
 * Keeps the enabled 3D colliders and bodies, answers rays and sweeps against them, and steps the
 * rigid bodies. Step moves the bodies first and looks for trigger overlaps afterwards, so entries
 * are told for the places where the step left them. The lists hold plain addresses, so every Add
 * needs its Remove before the collider or body is gone.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodySimulation.h"

#include <algorithm>

namespace engine {
namespace {

bool DetectsCollisions(const Collider& collider) {
    const Handle<Rigidbody> body = collider.Body();
    return !body || body->detectCollisions;
}

bool CanMeet(const Collider& a, const Collider& b) {
    // The check for a body matters: two colliders without one would otherwise compare as equal and
    // never meet.
    if (&a.Owner() == &b.Owner() || (a.Body() && a.Body() == b.Body())) return false;
    return DetectsCollisions(a) && DetectsCollisions(b);
}

bool IsEnabled(const Handle<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

void ReportEntry(const Handle<Collider>& to, const Handle<Collider>& other) {
    // Both are checked again, as the listeners of the first side may have destroyed either
    // collider before the second side is told.
    if (!to || !other) return;
    to->Notify<TriggerListener>([&](TriggerListener& listener) { listener.OnTriggerEnter(*other); });
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return World::GetSystem<Physics>().Cast(ray, 0, maxDistance, mask);
}

std::optional<RaycastHit> Physics::Sweep(Vec3 from, Vec3 to, float radius, LayerMask mask) {
    // Cast makes the direction a unit vector and finds nothing when it is zero, so a sweep from a
    // point to itself hits nothing.
    return World::GetSystem<Physics>().Cast({from, to - from}, radius, distance(from, to), mask);
}

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::Step() {
    if (bodies.empty()) {
        // Without bodies the simulation is dropped along with all it remembers; the next body
        // starts a new one.
        simulation.reset();
    } else {
        if (!simulation) simulation = std::make_unique<RigidbodySimulation>();
        simulation->Step(colliders, bodies, Time::Delta());
    }
    ReportTriggerEntries();
}

void Physics::Add(Collider& collider) {
    colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    // The pair is forgotten as well, so a collider that is enabled again inside a trigger enters
    // again.
    std::erase_if(overlaps, [&](const Overlap& overlap) {
        return overlap.first.Get() == &collider || overlap.second.Get() == &collider;
    });
    if (simulation) simulation->Forget(collider);
}

void Physics::Add(Rigidbody& body) {
    bodies.push_back(&body);
}

void Physics::Remove(Rigidbody& body) {
    std::erase(bodies, &body);
    if (simulation) simulation->Forget(body);
}

std::optional<RaycastHit> Physics::Cast(Ray ray, float thickness, float maxDistance, LayerMask mask) const {
    // A unit direction makes the entry distances world lengths, comparable with maxDistance.
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3(0)) return std::nullopt;

    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders) {
        if (!mask.Contains(collider->Owner().layer)) continue;
        const std::optional<Volume::Entry> entry = collider->WorldVolume().Enter(ray, thickness);
        if (!entry || entry->distance > maxDistance) continue;
        // At equal distances the collider that was added first wins. DetectsCollisions climbs the
        // parents, so it is asked only about a hit that would be the nearest.
        if ((nearest && entry->distance >= nearest->distance) || !DetectsCollisions(*collider)) continue;
        nearest = {collider, collider->Owner(), ray.At(entry->distance), entry->normal, entry->distance};
    }
    return nearest;
}

std::vector<Physics::Overlap> Physics::FindTriggerOverlaps() const {
    std::vector<Overlap> found;
    // Without a trigger no pair can count, which saves the volumes and the test of every pair.
    if (std::none_of(colliders.begin(), colliders.end(), std::mem_fn(&Collider::isTrigger))) return found;

    std::vector<Volume> volumes;
    volumes.reserve(colliders.size());
    // Each volume is worked out once and shares its index with its collider; 100 colliders make
    // 4950 pairs.
    for (const Collider* collider : colliders) volumes.push_back(collider->WorldVolume());

    for (size_t first = 0; first < colliders.size(); ++first) {
        for (size_t second = first + 1; second < colliders.size(); ++second) {
            Collider& a = *colliders[first];
            Collider& b = *colliders[second];
            if ((a.isTrigger || b.isTrigger) && volumes[first].Overlaps(volumes[second]) && CanMeet(a, b))
                found.emplace_back(a, b);
        }
    }
    return found;
}

void Physics::ReportTriggerEntries() {
    const std::vector<Overlap> before = std::exchange(overlaps, FindTriggerOverlaps());
    // Listeners may switch colliders off, which changes the overlaps.
    for (const Overlap& overlap : std::vector(overlaps)) {
        // Only new overlaps are told. Colliders are only appended or erased, so a lasting pair
        // keeps its order and is found again.
        if (std::find(before.begin(), before.end(), overlap) != before.end()) continue;
        if (!IsEnabled(overlap.first) || !IsEnabled(overlap.second)) continue;
        ReportEntry(overlap.first, overlap.second);
        ReportEntry(overlap.second, overlap.first);
    }
}

}  // namespace engine
