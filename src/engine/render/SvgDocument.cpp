/*
 * Parses an SVG text, checks it and rewrites its colours in the parsed tree. The constructor does
 * all of this from the root down, so Text later writes out the edited tree, while the untouched
 * source serves to turn offsets into line numbers. Size and Border read the root element and check
 * it only when they are called. Each problem ends in Fail, which throws. Palette colours come from
 * the current content, which must therefore be in place before a document is made.
 */
#include "engine/render/SvgDocument.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Palette.h"

namespace engine {

namespace {

using namespace std::string_view_literals;

// Prepare refuses any element that is not in this list.
constexpr std::array knownElements{
    "svg"sv,  "g"sv,        "defs"sv,    "title"sv,          "desc"sv,
    "path"sv, "rect"sv,     "circle"sv,  "ellipse"sv,        "line"sv,
    "stop"sv, "polyline"sv, "polygon"sv, "linearGradient"sv, "radialGradient"sv};
constexpr std::array droppedAttributes{"clip-path"sv, "mask"sv, "filter"sv, "class"sv, "paint-order"sv};
constexpr std::array gradientCoordinates{"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

bool IsAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

// White space separates the numbers, and reading stops at the first thing that is not one. A
// missing or empty attribute gives an empty list.
std::vector<float> Numbers(pugi::xml_attribute attribute) {
    std::istringstream stream(attribute.value());
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

}  // namespace

SvgDocument::SvgDocument(std::string_view svgText, std::string fileName)
    : source(svgText), file(std::move(fileName)) {
    // pugixml parses a copy of the buffer here, so the source stays as it was and offsets still
    // point into it.
    const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
    if (!result) Fail(result.offset, result.description());
    if (!Root()) Fail(0, "the root element must be <svg>");
    Prepare(Root());
}

Vec2 SvgDocument::Size() const {
    Vec2 size(Root().attribute("width").as_float(), Root().attribute("height").as_float());
    const std::vector<float> viewBox = Numbers(Root().attribute("viewBox"));
    // The viewBox counts only when both width and height are missing or 0. Its last two numbers
    // are the size: "0 0 120 80" gives 120 by 80.
    if (size == Vec2(0) && viewBox.size() == 4) size = {viewBox[2], viewBox[3]};
    if (size.x < 1 || size.y < 1)
        Fail(Root().offset_debug(), "<svg> needs a width and a height, or a viewBox");
    return size;
}

Sprite::Border SvgDocument::Border() const {
    const pugi::xml_attribute written = Root().attribute("data-border");
    if (!written) return {};

    std::vector<float> sides = Numbers(written);
    if (sides.size() == 1) sides = std::vector(4, sides[0]);
    // The count is checked first, so the indexing that follows is valid. Opposite margins may meet
    // but not overlap: on a 100 by 60 sprite a single 30 fits, as 30 + 30 = 60, but 31 is refused.
    if (sides.size() != 4 || sides[0] + sides[2] > Size().x || sides[1] + sides[3] > Size().y) {
        Fail(Root().offset_debug(),
             "data-border is one number, or left bottom right top, and must fit the size");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

std::string SvgDocument::Text() const {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

// Handles an element before its children and calls itself for each child element; text between the
// tags is passed over.
void SvgDocument::Prepare(pugi::xml_node element) {
    const std::string_view name = element.name();
    if (!IsAmong(name, knownElements)) {
        Fail(element.offset_debug(),
             fmt::format("<{}> cannot be drawn: use shapes, paths and gradients", name));
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (IsAmong(attribute.name(), droppedAttributes)) {
            Fail(element.offset_debug(), fmt::format("'{}' cannot be drawn", attribute.name()));
        }
    }
    if (name.ends_with("Gradient")) CheckGradient(element);

    WriteOutColor(element, "fill", "fill-opacity");
    WriteOutColor(element, "stroke", "stroke-opacity");
    WriteOutColor(element, "stop-color", "stop-opacity");
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) Prepare(child);
    }
}

// Without userSpaceOnUse, a coordinate other than 0 needs a percent sign: x2="100%" passes and
// x2="1" is refused. Missing coordinates read as 0 and pass.
void SvgDocument::CheckGradient(pugi::xml_node gradient) const {
    if (gradient.attribute("gradientUnits").value() == "userSpaceOnUse"sv) return;
    for (const char* name : gradientCoordinates) {
        const pugi::xml_attribute coordinate = gradient.attribute(name);
        if (coordinate.as_float() != 0 && !std::string_view(coordinate.value()).ends_with('%')) {
            Fail(gradient.offset_debug(),
                 fmt::format("write '{}' as a percentage, or add gradientUnits=\"userSpaceOnUse\"", name));
        }
    }
}

// Leaves missing attributes, "none", hex and rgb() values as they are, and checks that a url()
// reference has a target. Whatever remains must be a colour that the palette can parse.
void SvgDocument::WriteOutColor(pugi::xml_node element, const char* colorName, const char* opacityName) {
    pugi::xml_attribute attribute = element.attribute(colorName);
    const std::string_view value = attribute.value();
    if (!attribute || value == "none" || value.starts_with('#') || value.starts_with("rgb(")) return;

    if (value.starts_with("url(#")) {
        // Cuts off the five characters of "url(#" and the closing bracket: "url(#glow)" has 10
        // characters, so 4 are kept from position 5, which is "glow".
        const std::string_view id = value.substr(5, value.size() - 6);
        const auto hasId = [id](pugi::xml_node node) { return node.attribute("id").value() == id; };
        // The search covers the whole document, so a gradient may stand after the shape that uses
        // it.
        if (!document.find_node(hasId)) Fail(element.offset_debug(), fmt::format("no gradient '{}'", id));
        return;
    }

    const std::optional<Color> color = Content::Current().Colors().Parse(value);
    if (!color) Fail(element.offset_debug(), fmt::format("'{}' is no palette colour", value));
    // Turning floats into integers drops the fraction, so they are rounded first. A channel of 0.2
    // becomes 51, written as 33.
    const glm::ivec4 bytes(glm::round(color->ToVec4() * 255.0f));
    // The view in value points at the text replaced here, so it must not be read after this line.
    attribute.set_value(fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b).c_str());
    // Six hex digits have no place for alpha, so it goes into the opacity attribute: 0.5 is
    // written as 0.500.
    if (color->a < 1)
        element.append_attribute(opacityName).set_value(fmt::format("{:.3f}", color->a).c_str());
}

void SvgDocument::Fail(std::ptrdiff_t offset, std::string_view message) const {
    const auto line = 1 + std::ranges::count(std::string_view(source).substr(0, offset), '\n');
    throw ContentError(fmt::format("{}:{}: {}", file, line, message));
}

}  // namespace engine
