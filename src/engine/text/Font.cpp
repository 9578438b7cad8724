/*
 * Reads a font definition, with its required name and list of faces, from the current content by
 * its address.
 */
#include "engine/text/Font.h"

#include "engine/assets/Content.h"
#include "engine/assets/Schema.h"

namespace engine {

void Font::Describe(Schema<Font>& schema) {
    schema.Required("name", &Font::name);
    schema.Required("faces", &Font::faces);
}

Font Font::Load(const std::string& address) {
    return ReadAs<Font>(Content::Current().Definition(kind, address));
}

}  // namespace engine
