/*
 * Holds the throw that Handle's operators share when their target is gone.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyHandle() {
    throw std::logic_error("A handle was used that refers to nothing, or to something destroyed.");
}

}  // namespace engine
