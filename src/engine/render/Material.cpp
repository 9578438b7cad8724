/*
 * Reads a material's look from content, either found by its address or written in place; the first
 * way fetches the definition and goes on as the second.
 */
#include "engine/render/Material.h"

#include "engine/assets/Schema.h"

namespace engine {

void Material::Describe(Schema<Material>& schema) {
    schema.Field("texture", &Material::texture);
    schema.Field("color", &Material::color);
    schema.Field("paint", &Material::paint);
    schema.Field("glow", &Material::glow);
}

Material Material::Load(const std::string& address) {
    return LoadInline(Content::Current().Definition(kind, address));
}

Material Material::LoadInline(const Node& definition) {
    return ReadAs<Material>(definition);
}

}  // namespace engine
