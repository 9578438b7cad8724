#pragma once

#include <memory>
#include <vector>

#include "engine/model/Piece.h"

namespace engine::modeling {

/// Shapes that melt into each other or are cut out of each other, in the order given, as one distance field.
class Blend : public Shape {
public:
    struct Member {
        Piece piece;
        Mat4 toLocal{1};
        float scale = 1;
        float smoothness = 0;
        Bounds extent;

        float Distance(Vec3 point) const {
            return piece.shape->Distance(TransformPoint(toLocal, point)) * scale;
        }
    };

    /// `smoothness` is about how wide the fillets are, for members that have none of their own.
    Blend(std::vector<Piece> pieces, float smoothness);

    Bounds Extent() const override { return extent; }
    float Distance(Vec3 point) const override;
    Surface Mesh(const Detail& detail, const Fill& fill) const override;
    float Slimness() const override;

    const std::vector<Member>& Members() const { return members; }

    /// The coats that give the members their own colours and paint, over a blend in the given style.
    static std::vector<Paint> MemberPaints(const std::shared_ptr<const Blend>& blend, const Style& style);

private:
    /// Negative where the surface belongs to the member rather than to any member that `isRival`.
    float Claim(const Member& member, Vec3 point, const std::function<bool(const Member&)>& isRival) const;

    std::vector<Member> members;
    Bounds extent;
};

}  // namespace engine::modeling
