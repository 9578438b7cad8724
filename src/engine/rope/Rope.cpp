/*
 * Hangs a load on one Box2D distance joint, while a RopeChain shapes the cord that is seen and
 * cut. Enabling the rope or calling RequestUpdate sets needsBuilding, and the next physics step
 * that finds both bodies active builds chain and joint. Late updates then move the chain between
 * the bodies and copy its nodes to the line renderers. A cut removes the joint and severs the
 * chain, and ropeIsCut keeps the rope from being built again.
 */
#include "engine/rope/Rope.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Simulation2D.h"
#include "engine/render/LineRenderer.h"

namespace engine {
namespace {

const ComponentRegistration<Rope> registration;

constexpr float cutFadeSeconds = 0.8f;
constexpr float destroyDelaySeconds = 1.1f;
/// A swinging rope must not slip between the strokes of two frames.
constexpr float cutReach = 0.08f;

Vec2 PlaceOf(const Rigidbody2D& body) {
    return body.Owner().Position();
}

}  // namespace

void Rope::Describe(Schema<Rope>& schema) {
    schema.Required("anchor", &Rope::anchor);
    schema.Required("load", &Rope::load);
    schema.Required("line", &Rope::line);
    schema.Required("looseEnd", &Rope::looseEnd);
    schema.Field("firstNode", &Rope::firstNode);
    schema.Field("length", &Rope::length);
    schema.Field("thickness", &Rope::thickness);
    schema.Field("nodeCount", &Rope::nodeCount);
    schema.Field("nodeDistanceOffset", &Rope::nodeDistanceOffset);
    schema.Field("nodeSize", &Rope::nodeSize);
    schema.Field("maxDistanceOnly", &Rope::maxDistanceOnly);
    schema.Field("varyMassOnBreak", &Rope::varyMassOnBreak);
    schema.Field("cuttable", &Rope::cuttable);
}

std::optional<int> Rope::LinkCrossedBy(Vec2 from, Vec2 to) const {
    return chain.LinkCrossedBy(from, to, cutReach);
}

bool Rope::Cut(int link) {
    if (!cuttable || ropeIsCut) return false;
    ropeIsCut = true;
    Untie();
    chain.Sever(link);
    if (varyMassOnBreak) chain.weight = RandomStream(link).Range(0.6f, 1.6f);
    Start(FadeOut(cutFadeSeconds));
    return true;
}

void Rope::DestroyDelayed() {
    Start(FadeOut(destroyDelaySeconds));
    Owner().DestroyAfter(destroyDelaySeconds);
}

void Rope::OnPhysicsStep() {
    // needsBuilding stays set when this gives up, so a body that is still inactive only delays the
    // rope.
    if (!needsBuilding || ropeIsCut || !anchor || !load) return;
    if (anchor->IsActiveAndEnabled() && load->IsActiveAndEnabled()) Build();
}

void Rope::OnLateUpdate() {
    // The chain's nodes carry their last movement on even over a step of no time, so a paused game
    // must not step it. The disabled line ends the work once the rope has faded.
    if (Points().empty() || !anchor || !load || Time::Delta() == 0 || !line->IsEnabled()) return;
    chain.Step(Time::Delta(), PlaceOf(*anchor), PlaceOf(*load));

    const int count = static_cast<int>(Points().size());
    // With 8 nodes and link 3 cut, nodes 0 to 3 go to the line and 4 to 7 to the loose end. Uncut,
    // this is 8, which leaves the loose end empty.
    const int firstLoose = chain.SeveredLink().value_or(count - 1) + 1;
    ShowNodes(*line, 0, firstLoose);
    ShowNodes(*looseEnd, firstLoose, count);
    if (firstNode) firstNode->SetPosition(Vec3(Points().front(), firstNode->Position().z));
}

void Rope::Build() {
    needsBuilding = false;
    // Only the first build may lengthen the rope; later ones keep that length, however far apart
    // the bodies are by then.
    if (Points().empty()) length = std::max(length, distance(PlaceOf(*anchor), PlaceOf(*load)));
    const float reach = length + nodeDistanceOffset * static_cast<float>(nodeCount - 1);
    chain.maxDistanceOnly = maxDistanceOnly;
    chain.Build(PlaceOf(*anchor), PlaceOf(*load), nodeCount, reach);
    // The joint of an earlier build would otherwise go on holding beside the new one.
    Untie();
    Tie(reach);
}

void Rope::Tie(float reach) {
    Simulation2D& simulation = World::GetSystem<Simulation2D>();
    b2DistanceJointDef joint;
    joint.bodyA = &simulation.BodyOf(*anchor);
    joint.bodyB = &simulation.BodyOf(*load);
    joint.length = joint.maxLength = reach;
    joint.minLength = maxDistanceOnly ? 0 : reach;
    joint.collideConnected = true;
    joint.userData.pointer = reinterpret_cast<uintptr_t>(this);
    simulation.Space().CreateJoint(&joint);
}

// The joint is looked up rather than kept, because Box2D destroys it along with either body.
void Rope::Untie() {
    b2World& space = World::GetSystem<Simulation2D>().Space();
    // Build unties before it ties, so there is one joint at most to find. The search must end
    // there, as a destroyed joint cannot be asked for the next.
    for (b2Joint* joint = space.GetJointList(); joint; joint = joint->GetNext()) {
        if (joint->GetUserData().pointer == reinterpret_cast<uintptr_t>(this))
            return space.DestroyJoint(joint);
    }
}

void Rope::ShowNodes(LineRenderer& renderer, int first, int end) const {
    const float depth = Owner().Position().z;
    renderer.worldSpace = true;
    renderer.width = thickness * nodeSize;
    renderer.color.a = opacity;
    renderer.points.clear();
    for (int index = first; index < end; ++index) renderer.points.emplace_back(Points()[index], depth);
}

Sequence Rope::FadeOut(float seconds) {
    for (float passed = 0; passed < seconds; passed += Time::Delta()) {
        // The fades of Cut and DestroyDelayed can overlap; the smaller value keeps one from
        // brightening what the other has dimmed.
        opacity = std::min(opacity, SmoothStep(1, 0, passed / seconds));
        co_await NextFrame();
    }
    line->SetEnabled(false);
    looseEnd->SetEnabled(false);
}

}  // namespace engine
