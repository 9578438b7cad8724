/*
 * Shows one cell of the board by switching objects on and off and by flying a holder along a
 * curve. EnableWithIndex picks the visible Gloobie and starts AnimatePosition, which moves the
 * holder through GetPosition frame by frame and shows the cell as filled once it has landed.
 * Disable may interrupt that flight. The landing spot is the holder's local position at wake-up,
 * so the content has to place the holder on its seat.
 */
#include "minigames/getright/GetItRightSingleField.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistration.h"

namespace minigames {
namespace {

const ComponentRegistration<GetItRightSingleField> registration;

constexpr float flightSeconds = 0.6f;
constexpr Vec3 flightLift{0, 0.75f, 0};
/// More than 2, so that the curve swings out towards the player before it heads for the cell.
constexpr float flightDivisor = 2.5f;

// An index that matches no entry switches the whole list off.
void ShowOnly(const std::vector<Handle<Object>>& objects, int shown) {
    for (int index = 0; std::cmp_less(index, objects.size()); ++index)
        objects[index]->SetActive(index == shown);
}

}  // namespace

void GetItRightSingleField::Describe(Schema<GetItRightSingleField>& schema) {
    schema.Required("marks", &GetItRightSingleField::marks);
    schema.Required("gloobieHolder", &GetItRightSingleField::gloobieHolder);
    schema.Required("gloobies", &GetItRightSingleField::gloobies);
    schema.Required("inactivePart", &GetItRightSingleField::inactivePart);
    schema.Required("activePart", &GetItRightSingleField::activePart);
    schema.Operation("Jump", &GetItRightSingleField::Jump);
}

// A cubic Bezier curve whose two inner control points coincide, which shortens the middle terms to
// 3 * rest * t * control. At t = 0.5 it gives 0.125 * start + 0.75 * control + 0.125 * end.
Vec3 GetItRightSingleField::GetPosition(Vec3 start, Vec3 end, float t) {
    const Vec3 control = (start + end) / flightDivisor + flightLift;
    const float rest = 1 - t;
    return rest * rest * rest * start + 3 * rest * t * control + t * t * t * end;
}

void GetItRightSingleField::EnableWithIndex(int colorIndex, Vec3 startPosition) {
    ShowOnly(gloobies, colorIndex);
    flight = Start(AnimatePosition(startPosition));
}

Sequence GetItRightSingleField::AnimatePosition(Vec3 startPosition) {
    Object& holder = *gloobieHolder;
    for (float seconds = 0; seconds < flightSeconds; seconds += Time::Delta()) {
        // The cell may still be sliding in.
        const Vec3 end = holder.Parent()->LocalToWorld(seat);
        holder.SetPosition(GetPosition(startPosition, end, seconds / flightSeconds));
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the last step onto the seat is made here.
    holder.SetLocalPosition(seat);
    SetFilled(true);
}

void GetItRightSingleField::Disable() {
    // The flight has to stop first: left running, it would land later and show the emptied cell as
    // filled.
    flight.Stop();
    SetFilled(false);
    ShowOnly(gloobies, CodeBoard::empty);
}

void GetItRightSingleField::SetFilled(bool filled) {
    inactivePart->SetActive(!filled);
    activePart->SetActive(filled);
}

void GetItRightSingleField::Mark(CodeBoard::Mark mark) {
    ShowOnly(marks, static_cast<int>(mark));
}

void GetItRightSingleField::Jump() {
    gloobieHolder->Get<Animator>()->SetTrigger("Jump");
}

}  // namespace minigames
