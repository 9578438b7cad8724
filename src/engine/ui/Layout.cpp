/*
 * Breaks the children into lines and places them from the top down. The order in Arrange matters:
 * Grow changes the line sizes that are then summed into the content, and FitTo changes the
 * rectangle that InnerRect reads for the alignment. Lines hold plain pointers to the children's
 * rectangles and last for one Arrange only.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

const ComponentRegistration<Layout> registration;

// Subtracting the local minimum puts the corner, not the origin, at the target: a minimum of (-50,
// -20) and a target of (10, 30) give the position (60, 50). The minimum is read after the anchor
// is followed, and z is kept.
void PlaceCorner(UiRect& item, Vec2 bottomLeft) {
    item.FollowAnchor();
    Object& object = item.Owner();
    const Vec3 position(bottomLeft - item.LocalRect().min, object.LocalPosition().z);
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("flow", &Layout::flow);
    schema.Field("spacing", &Layout::spacing);
    schema.Field("padding", &Layout::padding);
    schema.Field("align", &Layout::align);
    schema.Field("columns", &Layout::columns);
    schema.Field("fit", &Layout::fit);
}

void Layout::Arrange() {
    std::vector<Line> lines = BreakIntoLines();
    if (flow != Flow::Grid && !fit) Grow(lines);
    Vec2 content(0, lines.empty() ? 0 : -spacing.y);
    for (const Line& line : lines)
        content = {std::max(content.x, line.size.x), content.y + line.size.y + spacing.y};
    if (fit) FitTo(content);

    const Vec2 alignment = AnchorPoint(align);
    const Rect inner = InnerRect();
    // Spare room is split by the alignment: content 200 wide in 300 starts 50 in when centred.
    // Content that is too large makes the spare room negative and sticks out instead.
    const Vec2 corner = inner.min + (inner.Size() - content) * alignment;
    float top = corner.y + content.y;
    for (const Line& line : lines) {
        // A grid's short last line keeps to the columns above it.
        float left = corner.x + (flow == Flow::Grid ? 0 : (content.x - line.size.x) * alignment.x);
        for (UiRect* item : line.items) {
            const Vec2 size = item->Size();
            // A shorter child is aligned within its line: 20 high in a line of 40, it sits 10
            // above the line's bottom when centred.
            PlaceCorner(*item, {left, top - line.size.y + (line.size.y - size.y) * alignment.y});
            left += size.x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

Rect Layout::InnerRect() const {
    const Rect rect = UiRect::Of(Owner());
    return {rect.min + Vec2(padding.x, padding.y), rect.max - Vec2(padding.z, padding.w)};
}

std::vector<Layout::Line> Layout::BreakIntoLines() const {
    const float room = InnerRect().Width();
    const auto hasRoom = [&](const Line& line, float width) {
        // Only a grid has to count or measure. With 100 of room and a spacing of 10, two children
        // 45 wide just fit, as 45 + 10 + 45 = 100. A child wider than the room still gets a line,
        // which it starts.
        if (flow != Flow::Grid) return flow == Flow::Row;
        return columns > 0 ? std::ssize(line.items) < columns : line.size.x + spacing.x + width <= room;
    };

    std::vector<Line> lines;
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        const Object& child = Owner().Child(index);
        UiRect* item = child.Get<UiRect>().Get();
        if (!item || item->ignoreLayout || !child.IsActiveSelf()) continue;

        const Vec2 size = item->Size();
        if (lines.empty() || !hasRoom(lines.back(), size.x)) lines.emplace_back();
        Line& line = lines.back();
        line.size = {line.size.x + (line.items.empty() ? 0 : spacing.x) + size.x,
                     std::max(line.size.y, size.y)};
        line.items.push_back(item);
    }
    return lines;
}

void Layout::Grow(std::vector<Line>& lines) const {
    // A row is a single line, and a column a line for each child.
    const int axis = flow == Flow::Row ? 0 : 1;
    float taken = 0;
    int growing = 0;
    for (const Line& line : lines) {
        taken += line.size[axis];
        for (const UiRect* item : line.items) growing += item->grow ? 1 : 0;
    }
    // A row's line width holds its gaps already, but the gaps between a column's lines are in no
    // line's size.
    if (flow == Flow::Column && !lines.empty()) taken += spacing.y * static_cast<float>(lines.size() - 1);
    if (growing == 0) return;

    // Added to each growing child's present size, not put in its place. In a width of 300,
    // children of 80 and 120 with a spacing of 10 leave 90, so if only the first grows it becomes
    // 170. A negative share shrinks the growing children, down to 0.
    const float share = (InnerRect().Size()[axis] - taken) / static_cast<float>(growing);
    for (Line& line : lines) {
        for (UiRect* item : line.items) {
            if (!item->grow) continue;
            Vec2 size = item->Size();
            const float grown = std::max(size[axis] + share, 0.0f);
            // Adds what the child really gained, which the limit at 0 may change, so that Arrange
            // sums true sizes.
            line.size[axis] += grown - size[axis];
            size[axis] = grown;
            item->SetSize(size);
        }
    }
}

void Layout::FitTo(Vec2 content) const {
    const Handle<UiRect> rect = Owner().Get<UiRect>();
    if (!rect) return;
    const int axis = flow == Flow::Row ? 0 : 1;
    Vec2 size = rect->Size();
    // The padding's components pair up two apart: left with right, bottom with top.
    size[axis] = content[axis] + padding[axis] + padding[axis + 2];
    rect->SetSize(size);
}

}  // namespace engine
