/*
 * Moves a food along a cubic Bézier curve and hands it over to the route's storage. Follow copies
 * the control points and starts a sequence that advances the food each frame. Landing happens
 * once, either at the end of the curve or shortly after the component is disabled in mid-flight.
 */
#include "house/kitchen/BezierFollow.h"

#include <utility>

#include "engine/scene/Time.h"
#include "house/kitchen/FoodRoute.h"

namespace house {
namespace {

constexpr float speedGainPerFrame = 1.005f;

/// Where the foods come to rest, from the route's last point, so that they pile up in view.
constexpr std::array pile{Vec3(0.006f, 0, 0.002f),       Vec3(-0.007f, 0.006f, -0.002f),
                          Vec3(0.006f, 0.017f, -0.003f), Vec3(-0.007f, 0.023f, 0.004f),
                          Vec3(0.007f, 0.032f, 0.003f),  Vec3(-0.003f, 0.012f, 0.007f)};

Vec3 PointOnCurve(const std::array<Vec3, 4>& points, float t) {
    const float rest = 1 - t;
    return rest * rest * rest * points[0] + 3 * rest * rest * t * points[1] + 3 * rest * t * t * points[2] +
           t * t * t * points[3];
}

}  // namespace

void BezierFollow::Follow(Handle<FoodRoute> route) {
    foodRoute = std::move(route);
    const Object& path = foodRoute->Owner();
    // Must come before the points are read, so that the curve begins where the food is now.
    path.Child(0).SetPosition(Owner().Position());
    for (size_t index = 0; index < points.size(); ++index) {
        points[index] = path.Child(static_cast<int>(index)).LocalPosition();
    }

    // The search also finds this food, hence the 1 taken off. With 4 foods stored and 3 others
    // flying, this one gets place 7 % 6 = 1.
    const size_t othersInFlight = path.GetAllInChildren<BezierFollow>().size() - 1;
    points.back() += pile[(foodRoute->StoredFoods() + othersInFlight) % pile.size()];
    Start(GoByTheRoute());
}

Sequence BezierFollow::GoByTheRoute() {
    float time = 0;
    float speedModifier = 1;
    while (time < 1) {
        co_await EndOfFrame();
        time += Time::Delta() * speedModifier;
        speedModifier *= speedGainPerFrame;
        Owner().SetLocalPosition(PointOnCurve(points, time));
    }
    Land();
}

void BezierFollow::OnDisable() {
    // Not at once: the kitchen is still being hidden.
    if (foodRoute) CallAfter(0, [this] { Land(); });
}

void BezierFollow::Land() {
    if (!foodRoute) return;
    const Handle<FoodRoute> route = std::exchange(foodRoute, nullptr);
    // The last step can carry time past 1, so the exact end is set here. It is in the route's
    // space and must be applied before Park changes the parent.
    Owner().SetLocalPosition(points.back());
    route->Park(Owner());
    route->ShowOnlyNewest(static_cast<int>(pile.size()));
}

}  // namespace house
