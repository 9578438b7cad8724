#pragma once

#include <iterator>

#include "engine/core/Random.h"

namespace framework {

/// True so many times in a hundred.
inline bool Chance(int percent) {
    return engine::Random::Range(0, 100) < percent;
}

/// One of the choices, each as likely as the next. There must be at least one.
template <class Choices>
const auto& AnyOf(const Choices& choices) {
    return choices.at(engine::Random::Range(0, static_cast<int>(std::size(choices))));
}

}  // namespace framework
