// Finds the mistakes in sprites and materials that would otherwise show only when they are drawn.

#include "engine/assets/Pipeline.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

const Registered<ContentCheck> spriteCheck({Sprite::kind, Sprite::Load});
const Registered<ContentCheck> materialCheck({Material::kind, Material::Load});

}  // namespace

}  // namespace engine
