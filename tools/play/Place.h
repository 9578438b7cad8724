#pragma once

#include <optional>
#include <string>

#include "Arguments.h"
#include "engine/math/Math.h"

namespace play {

/// Where a script points: screen pixels from the bottom left, or an object by its name or a path of names.
class Place {
public:
    /// A point on the screen, or why there is none.
    struct Aim {
        /// Throws a Failure when there is none.
        engine::Vec2 Point() const;

        std::optional<engine::Vec2> point;
        std::string obstacle;
    };

    explicit Place(Arguments& arguments);
    explicit Place(std::string objectPath) : path(std::move(objectPath)) {}

    /// Where a finger reaches it. There is none when the object is hidden, off screen or covered.
    Aim ToPress() const;
    /// The same, but there is none on a disabled button either.
    Aim ToUse() const;
    /// Where to carry something to it, which may well cover it.
    Aim ToMoveTo() const;

private:
    Aim Find(bool mayBeCovered) const;

    std::string path;
    std::optional<engine::Vec2> pixels;
};

}  // namespace play
