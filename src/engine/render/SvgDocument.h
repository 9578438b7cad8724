#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

/// An SVG file, made ready for the rasteriser: palette colours are written out, and whatever the
/// rasteriser would silently drop is refused with a ContentError that gives the line.
class SvgDocument {
public:
    SvgDocument(std::string_view svgText, std::string fileName);

    Vec2 Size() const;
    Sprite::Border Border() const;
    float Density() const { return Root().attribute("data-density").as_float(1); }
    std::string Text() const;

private:
    pugi::xml_node Root() const { return document.child("svg"); }
    void Prepare(pugi::xml_node element);
    void CheckGradient(pugi::xml_node gradient) const;
    void WriteOutColor(pugi::xml_node element, const char* colorName, const char* opacityName);
    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view message) const;

    std::string source;
    std::string file;
    pugi::xml_document document;
};

}  // namespace engine
