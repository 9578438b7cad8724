#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Image;
}

namespace framework {

/// Beside a PanelCarousel: gives a background a colour for each panel.
class ChangeColor : public Component {
public:
    static void Describe(Schema<ChangeColor>& schema);

    Color GetCurrentColor() const;
    /// The current colour, for a panel that has none.
    Color GetNextColor(int panel) const;
    void SetColor(int panel) { BlendTowards(panel, 1); }
    void BlendTowards(int panel, float fraction);

private:
    Handle<Image> backgroundImage;
    std::vector<Color> backgroundColors;
};

}  // namespace framework
