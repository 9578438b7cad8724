#pragma once

#include "engine/render/Overlay.h"

namespace engine {

/// For a component that changes how its object and all below it are drawn on a canvas.
class DrawModifier {
public:
    virtual ~DrawModifier() = default;
    virtual void BeginDraw(DrawContext& context) = 0;
    virtual void EndDraw(DrawContext& context) = 0;
};

/// The root of a screen. It covers the picture and draws everything below it in tree order, be it an image, a
/// text, a model or an effect. World positions on it are screen positions.
///
/// A canvas inside another is drawn in its place in the outer one, whatever its order.
class Canvas : public Overlay {
public:
    static void Describe(Schema<Canvas>& schema);

    int OverlayOrder() const override { return order; }
    void DrawOverlay(DrawContext& context) override;

    bool IsOutermost() const;
    /// Puts the object at the middle of the screen.
    void FitToScreen();

    /// Higher is drawn later and touched first.
    int order = 0;

private:
    void OnBuilt() override { FitToScreen(); }
    void OnEnable() override;
};

}  // namespace engine
