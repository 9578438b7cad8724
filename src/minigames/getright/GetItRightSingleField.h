#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"
#include "minigames/getright/CodeBoard.h"

namespace minigames {

/// The look of one cell of get-right: the Gloobie that flies onto it, and its mark.
class GetItRightSingleField : public Component {
public:
    static void Describe(Schema<GetItRightSingleField>& schema);

    /// The flight's curve, for `t` from 0 to 1.
    static Vec3 GetPosition(Vec3 start, Vec3 end, float t);

    void EnableWithIndex(int colorIndex, Vec3 startPosition);
    /// Empties the cell, also in the middle of a flight.
    void Disable();
    void Mark(CodeBoard::Mark mark);
    void Jump();

private:
    void OnWake() override { seat = gloobieHolder->LocalPosition(); }

    Sequence AnimatePosition(Vec3 startPosition);
    void SetFilled(bool filled);

    /// In the order of CodeBoard::Mark.
    std::vector<Handle<Object>> marks;
    /// Flies and jumps, with one Gloobie of each colour below it.
    Handle<Object> gloobieHolder;
    std::vector<Handle<Object>> gloobies;
    Handle<Object> inactivePart;
    Handle<Object> activePart;
    Vec3 seat{0};
    SequenceHandle flight;
};

}  // namespace minigames
