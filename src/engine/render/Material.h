#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

template <class T>
class Schema;

/// A change to the look of a model or of one of its slots. It is shared: giving it another texture changes
/// every renderer that wears it.
struct Material {
    static constexpr std::string_view kind = "material";

    static void Describe(Schema<Material>& schema);
    static Material Load(const std::string& address);
    static Material LoadInline(const Node& definition);

    /// Painted over the model's own colours, in place of the model's own texture. May be none.
    Asset<Sprite> texture;
    /// Multiplies the result.
    Color color;
    /// Covers the model's own colours as far as its alpha says, and keeps the shading.
    Color paint{1, 1, 1, 0};
    /// At 1 the surface shows its colours unlit, also at night.
    float glow = 0;
};

}  // namespace engine
