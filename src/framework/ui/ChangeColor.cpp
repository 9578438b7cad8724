/*
 * Colours an image from a list of colours indexed by panel.
 */
#include "framework/ui/ChangeColor.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/ui/Image.h"

namespace framework {
namespace {

const ComponentRegistration<ChangeColor> registration;

}  // namespace

void ChangeColor::Describe(Schema<ChangeColor>& schema) {
    schema.Required("backgroundImage", &ChangeColor::backgroundImage);
    schema.Required("backgroundColors", &ChangeColor::backgroundColors);
    schema.Operation("SetColor", &ChangeColor::SetColor);
}

Color ChangeColor::GetCurrentColor() const {
    return backgroundImage->color;
}

Color ChangeColor::GetNextColor(int panel) const {
    // Negative and too large indices fall back to the current colour, so a blend towards them
    // changes nothing.
    return panel >= 0 && panel < std::ssize(backgroundColors) ? backgroundColors[panel] : GetCurrentColor();
}

void ChangeColor::BlendTowards(int panel, float fraction) {
    // The blend starts from the colour already reached, so calls add up: two calls with 0.5 cover
    // 0.75 of the way.
    backgroundImage->color = Lerp(GetCurrentColor(), GetNextColor(panel), fraction);
}

}  // namespace framework
