// Finds the mistakes in sprites, materials and fonts that would otherwise show only when they are drawn.

#include "engine/assets/Pipeline.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"

namespace engine {

namespace {

const Registered<ContentCheck> spriteCheck({Sprite::kind, Sprite::Load});
const Registered<ContentCheck> materialCheck({Material::kind, Material::Load});
const Registered<ContentCheck> fontCheck({Font::kind, Font::Load});

}  // namespace

}  // namespace engine
