#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Button;
class ScrollView;
class Toggle;
}  // namespace engine

namespace framework {

class ChangeColor;

/// Beside a ScrollView: lines up the children of its content as equal panels and snaps to one at a time. The
/// panels must be there by its first frame. They count rightwards, or upwards.
class PanelCarousel : public Component, public DragListener {
public:
    enum class MovementType { Fixed, Free };
    enum class MovementAxis { Horizontal, Vertical };
    /// Whether the panels have the `size` that is given or that of the viewport.
    enum class SizeControl { Manual, Fit };
    /// Where a flick leads: nowhere, against the flick, or with it.
    enum class SnapTarget { Nearest, Previous, Next };

    struct Margins {
        static void Describe(Schema<Margins>& schema);

        float Left = 0;
        float Right = 0;
        float Top = 0;
        float Bottom = 0;
    };

    /// The year 2010 of a list that begins with a blank and 1901.
    static constexpr int ageGateStartingPanel = 110;

    /// Both carry a panel that has just come to the centre of whichever carousel is on screen.
    static inline Channel<int> updateWorldUIEvent;
    static inline Channel<int> updateGDPRAgeGateValueEvent;
    static inline Channel<> moveWorldPanelLeftEvent;
    static inline Channel<> moveWorldPanelRightEvent;

    static void Describe(Schema<PanelCarousel>& schema);

    void GoToPanel(int panelNumber);
    /// Both count from the panel that is nearest to the centre.
    void GoToNextPanel() { GoToNeighbor(1); }
    void GoToPreviousPanel() { GoToNeighbor(-1); }

    int NumberOfPanels() const { return static_cast<int>(panels.size()); }
    const std::vector<Handle<Object>>& Panels() const { return panels; }
    const std::vector<Handle<Toggle>>& Toggles() const { return toggles; }
    /// The panel that came to the centre last, and the one that is on its way there.
    int SelectedPanel() const { return selectedPanel; }
    int CenteredPanel() const { return centeredPanel; }
    int GetNearestPanel() const;
    Vec2 GetDisplacementFromCenter(int panel) const;
    Vec2 Velocity() const { return velocity; }
    /// Logs what is wrong.
    bool ValidConfig() const;

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// In each frame for each panel, with its displacement along the axis.
    Channel<Object&, float> onTransitionEffects;
    Channel<int> onPanelSelecting;
    Channel<int> onPanelSelected;
    /// The centred panel and the selected one.
    Channel<int, int> onPanelCentering;
    Channel<int, int> onPanelCentered;

    bool useSwipeGestures = true;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ChooseStartingPanel();
    void Setup();
    void LayOutPanels();
    void ConnectControls();

    void GoToNeighbor(int step);
    void SelectAndSnap();
    void SelectPanel();
    void SnapToPanel();
    void CullPanels();
    void WrapPanels();
    void RaiseTransitionEffects();
    void AllowScrolling(bool horizontal, bool vertical);

    /// The index of the axis of movement in a vector.
    int Axis() const { return static_cast<int>(movementAxis); }
    bool MovesAlong(MovementAxis axis) const {
        return movementType == MovementType::Free || movementAxis == axis;
    }
    float FrameSeconds() const { return useUnscaledTime ? Time::frameSeconds : Time::Delta(); }
    Vec2 ContentPosition() const;
    void MoveContentTowardsCenter(float fraction);

    MovementType movementType = MovementType::Fixed;
    MovementAxis movementAxis = MovementAxis::Horizontal;
    bool useAutomaticLayout = true;
    /// The gap between two panels, as a fraction of their size.
    float automaticLayoutSpacing = 0.25f;
    SizeControl sizeControl = SizeControl::Fit;
    Vec2 size{400, 250};
    Margins automaticLayoutMargins;
    bool useInfiniteScrolling = false;
    float infiniteScrollingSpacing = 0.25f;
    bool useOcclusionCulling = false;
    float minimumSwipeSpeed = 0;
    Handle<Button> previousButton;
    Handle<Button> nextButton;
    /// Has one toggle for each panel.
    Handle<Object> pagination;
    bool useToggleNavigation = true;
    SnapTarget snapTarget = SnapTarget::Next;
    float snapSpeed = 10;
    /// A glide ends in a snap once it is this slow; -1 snaps as soon as the finger lifts.
    float thresholdSpeedToSnap = -1;
    bool useHardSnapping = true;
    bool useUnscaledTime = false;

    Handle<ScrollView> scrollView;
    Handle<ChangeColor> changeColor;
    std::vector<Handle<Object>> panels;
    std::vector<Handle<Toggle>> toggles;
    int startingPanel = 0;
    int selectedPanel = 0;
    int centeredPanel = 0;
    bool isSelected = true;
    bool isDragging = false;
    bool isPressing = false;
    Vec2 velocity{0};
    Vec2 prevAnchoredPosition{0};
    /// 1 for a release towards the right or the top, else -1.
    float releaseDirection = 1;
    float releaseSpeed = 0;
};

}  // namespace framework
