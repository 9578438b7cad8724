#pragma once

#include <vector>

#include "engine/assets/Call.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerListener.h"

namespace engine {

/// Makes its object's rectangle something to tap. It squashes under the finger and springs back, in the
/// picture only, so that clips and tweens keep the object's scale to themselves.
class Button : public Component, public PointerListener, public DrawModifier {
public:
    static void Describe(Schema<Button>& schema);

    /// Interactable itself, and in no group that is not.
    bool IsInteractable() const;
    /// Does what a tap does: the content's `onClick` calls, then `clickedEvent`.
    virtual void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void BeginDraw(DrawContext& context) override;
    void EndDraw(DrawContext& context) override;

    /// For listeners added by code. Clearing it leaves the content's calls alone.
    Channel<> clickedEvent;
    bool interactable = true;
    /// How much of its height it loses while pressed.
    float squash = 0.12f;
    /// While it is not `interactable`, its object's Image is drawn in this colour.
    Color disabledColor{0.76f, 0.73f, 0.82f, 1};

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    std::vector<Call> onClick;
    bool held = false;
    /// A spring: 0 at rest and 1 pressed.
    float depth = 0;
    float depthSpeed = 0;
    Vec3 scaleBeforeDraw{1};
    Color colorBeforeDraw;
};

}  // namespace engine
