#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Arrange.h"

namespace engine {

class UiRect;

/// Lines up the shown children that have a UiRect, each at its own size, from the top left.
class Layout : public Component, public Arranger {
public:
    enum class Flow { Row, Column, Grid };

    static void Describe(Schema<Layout>& schema);

    void Arrange() override;

    Flow flow = Flow::Row;
    /// Between neighbours, across and down.
    Vec2 spacing{0};
    /// Left, bottom, right and top.
    Vec4 padding{0};
    /// Where the children gather in the rectangle.
    Anchor align = Anchor::Center;
    /// Of a grid; 0 is as many as fit.
    int columns = 0;
    /// Sizes the rectangle to the children: the width of a row, or the height of a column or a grid.
    /// Children that `grow` then keep their own size.
    bool fit = false;

private:
    /// Children side by side, and the room that they take.
    struct Line {
        std::vector<UiRect*> items;
        Vec2 size{0};
    };

    void OnEnable() override { ArrangeTree(Owner()); }

    Rect InnerRect() const;
    std::vector<Line> BreakIntoLines() const;
    /// Shares out among the growing children of a row or a column the room that the others leave.
    void Grow(std::vector<Line>& lines) const;
    void FitTo(Vec2 content) const;
};

}  // namespace engine
