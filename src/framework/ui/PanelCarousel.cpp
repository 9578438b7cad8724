/*
 * Lays panels out along an axis, or takes them as placed, and moves the scroll view's content
 * until the chosen panel sits in the viewport's centre. The first frame checks the configuration,
 * picks the starting panel and connects the controls; without panels, updates do nothing. Buttons,
 * toggles and finished drags lead to GoToPanel, which only names a target. Later updates move the
 * content towards it, and once it is close it becomes the selected panel and listeners are told.
 */
#include "framework/ui/PanelCarousel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/ComponentRegistration.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "framework/core/PlayerPrefs.h"
#include "framework/core/SavedKeys.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/ChangeColor.h"

namespace framework {
namespace {

const ComponentRegistration<PanelCarousel> registration;

/// A panel counts as centred within this share of the viewport's width.
constexpr float centeredShare = 0.1f;

void Pin(Object& object, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position) {
    Handle<UiRect> rect = object.Get<UiRect>();
    if (!rect) rect = object.Add<UiRect>();
    rect->pivot = pivot;
    rect->SetAnchors({anchor, anchor});
    rect->SetSize(size);
    rect->SetAnchoredPosition(position);
}

}  // namespace

void PanelCarousel::Margins::Describe(Schema<Margins>& schema) {
    schema.Field("left", &Margins::Left);
    schema.Field("right", &Margins::Right);
    schema.Field("top", &Margins::Top);
    schema.Field("bottom", &Margins::Bottom);
}

void PanelCarousel::Describe(Schema<PanelCarousel>& schema) {
    schema.Field("movementAxis", &PanelCarousel::movementAxis);
    schema.Field("movementType", &PanelCarousel::movementType);
    schema.Field("useAutomaticLayout", &PanelCarousel::useAutomaticLayout);
    schema.Field("automaticLayoutSpacing", &PanelCarousel::automaticLayoutSpacing);
    schema.Field("sizeControl", &PanelCarousel::sizeControl);
    schema.Field("size", &PanelCarousel::size);
    schema.Field("automaticLayoutMargins", &PanelCarousel::automaticLayoutMargins);
    schema.Field("useInfiniteScrolling", &PanelCarousel::useInfiniteScrolling);
    schema.Field("infiniteScrollingSpacing", &PanelCarousel::infiniteScrollingSpacing);
    schema.Field("useOcclusionCulling", &PanelCarousel::useOcclusionCulling);
    schema.Field("useSwipeGestures", &PanelCarousel::useSwipeGestures);
    schema.Field("minimumSwipeSpeed", &PanelCarousel::minimumSwipeSpeed);
    schema.Field("previousButton", &PanelCarousel::previousButton);
    schema.Field("nextButton", &PanelCarousel::nextButton);
    schema.Field("pagination", &PanelCarousel::pagination);
    schema.Field("useToggleNavigation", &PanelCarousel::useToggleNavigation);
    schema.Field("snapTarget", &PanelCarousel::snapTarget);
    schema.Field("snapSpeed", &PanelCarousel::snapSpeed);
    schema.Field("thresholdSpeedToSnap", &PanelCarousel::thresholdSpeedToSnap);
    schema.Field("useHardSnapping", &PanelCarousel::useHardSnapping);
    schema.Field("useUnscaledTime", &PanelCarousel::useUnscaledTime);
    schema.Operation("GoToPanel", &PanelCarousel::GoToPanel);
    schema.Operation("GoToNextPanel", &PanelCarousel::GoToNextPanel);
    schema.Operation("GoToPreviousPanel", &PanelCarousel::GoToPreviousPanel);
}

void PanelCarousel::OnEnable() {
    scrollView = Owner().Get<ScrollView>();
    moveWorldPanelLeftEvent.Add(this, &PanelCarousel::GoToPreviousPanel);
    moveWorldPanelRightEvent.Add(this, &PanelCarousel::GoToNextPanel);
}

// A drag cut short by disabling may get no OnEndDrag. Were isDragging left up, no panel would be
// selected after the carousel comes back.
void PanelCarousel::OnDisable() {
    moveWorldPanelLeftEvent.Clear();
    moveWorldPanelRightEvent.Clear();
    isDragging = false;
}

void PanelCarousel::OnFirstFrame() {
    if (!ValidConfig()) throw std::runtime_error("Invalid configuration.");
    changeColor = Owner().Get<ChangeColor>();
    ChooseStartingPanel();
    if (scrollView->content->Owner().ChildCount() > 0) Setup();
}

bool PanelCarousel::ValidConfig() const {
    const int panelCount = scrollView->content->Owner().ChildCount();
    const bool togglesMatch = !pagination || pagination->ChildCount() == panelCount;
    if (!togglesMatch) {
        Log::Error(
            "<b>[PanelCarousel]</b> The number of Toggles should be equivalent to the number of Panels. "
            "There are currently {} Toggles and {} Panels. If you are adding Panels dynamically during "
            "runtime, please update your pagination to reflect the number of Panels you will have before "
            "adding.",
            pagination->ChildCount(), panelCount);
    }
    if (snapSpeed < 0) Log::Error("<b>[PanelCarousel]</b> Snapping speed cannot be negative.");
    return togglesMatch && snapSpeed >= 0;
}

void PanelCarousel::ChooseStartingPanel() {
    const bool inAgeGate = World::Current().SceneName() == SceneManager::ageGateScene;
    const int wanted = inAgeGate ? ageGateStartingPanel : PlayerPrefs::GetInt(SavedKeys::worldStartingPanel);
    // With 5 panels a wish for 7 becomes 4. The lower bound is applied last because an empty
    // carousel gives an upper bound of -1, which must end as 0.
    startingPanel = std::max(std::min(wanted, scrollView->content->Owner().ChildCount() - 1), 0);
    if (inAgeGate) return;
    updateWorldUIEvent.Raise(startingPanel);
    PlayerPrefs::DeleteKey(SavedKeys::worldStartingPanel);
}

void PanelCarousel::Setup() {
    AllowScrolling(MovesAlong(MovementAxis::Horizontal), MovesAlong(MovementAxis::Vertical));
    if (sizeControl == SizeControl::Fit) size = scrollView->ViewportSize();
    panels = scrollView->content->Owner().Children();
    if (movementType == MovementType::Free)
        useAutomaticLayout = useInfiniteScrolling = useOcclusionCulling = false;
    if (useAutomaticLayout) LayOutPanels();
    if (useInfiniteScrolling) scrollView->movement = ScrollView::Movement::Unrestricted;

    selectedPanel = centeredPanel = startingPanel;
    // A fraction of 1 jumps all the way. The position is recorded only afterwards, so that the
    // jump isn't taken for speed in the first update.
    MoveContentTowardsCenter(1);
    prevAnchoredPosition = ContentPosition();
    if (useInfiniteScrolling) WrapPanels();
    if (useOcclusionCulling) CullPanels();
    ConnectControls();
}

// Horizontally `start` is (0, 0.5), the middle of the left edge. Panels 400 wide with a spacing of
// 0.25 have a stride of 500, so three of them lie at 200, 700 and 1200 in content 1400 wide.
void PanelCarousel::LayOutPanels() {
    Vec2 along{0};
    along[Axis()] = 1;
    const Vec2 start = 0.5f * (1.0f - along);
    const Vec2 stride = along * size * (automaticLayoutSpacing + 1);
    Pin(scrollView->content->Owner(), start, start, size + stride * static_cast<float>(NumberOfPanels() - 1),
        Vec2(0));

    const Margins& margins = automaticLayoutMargins;
    const Vec2 totalMargin(margins.Left + margins.Right, margins.Top + margins.Bottom);
    const Vec2 pivot = 0.5f + (totalMargin / 2.0f - Vec2(margins.Left, margins.Bottom)) / size;
    for (int panel = 0; panel < NumberOfPanels(); ++panel) {
        Pin(*panels[panel], start, pivot, size - totalMargin,
            stride * static_cast<float>(panel) + along * size / 2.0f);
    }
}

void PanelCarousel::ConnectControls() {
    if (previousButton) previousButton->clickedEvent.Add(this, &PanelCarousel::GoToPreviousPanel);
    if (nextButton) nextButton->clickedEvent.Add(this, &PanelCarousel::GoToNextPanel);
    if (!pagination) return;

    toggles = pagination->GetAllInChildren<Toggle>();
    toggles.at(startingPanel)->SetOnSilently(true);
    for (int panel = 0; panel < NumberOfPanels(); ++panel) {
        toggles.at(panel)->valueChangedEvent.Add(this, [this, panel](bool isOn) {
            // Only a toggle that goes on chooses a panel; one going off must not pull the carousel
            // back to its own.
            if (isOn && useToggleNavigation) GoToPanel(panel);
        });
    }
}

void PanelCarousel::OnUpdate() {
    if (panels.empty()) return;
    isPressing = isPressing && Input::PointerIsHeld();
    SelectAndSnap();
    // Wrapping comes first, as culling must judge the panels by their new places.
    if (useInfiniteScrolling) WrapPanels();
    if (useOcclusionCulling) CullPanels();
    RaiseTransitionEffects();
    AllowScrolling(useSwipeGestures ? MovesAlong(MovementAxis::Horizontal) : !isDragging,
                   useSwipeGestures ? MovesAlong(MovementAxis::Vertical) : !isDragging);

    // With time stopped the last velocity stands, which avoids dividing by zero. The velocity
    // includes the snapping done above.
    if (FrameSeconds() > 0) velocity = (ContentPosition() - prevAnchoredPosition) / FrameSeconds();
    prevAnchoredPosition = ContentPosition();
}

void PanelCarousel::OnGrab(const PointerEvent& /*event*/) {
    isPressing = true;
}

// Inertia comes back for the glide after release, since GoToPanel may have switched it off.
// Dropping the selection stops the snapping until a panel is chosen again.
void PanelCarousel::OnBeginDrag(const PointerEvent& /*event*/) {
    if (useHardSnapping) scrollView->inertia = true;
    isSelected = false;
    isDragging = true;
    // Now, or the first step of the drag would still move the content.
    if (!useSwipeGestures) AllowScrolling(false, false);
}

void PanelCarousel::OnDrag(const PointerEvent& /*event*/) {
    if (!panels.empty() && onPanelSelecting.HasHandlers()) onPanelSelecting.Raise(GetNearestPanel());
}

void PanelCarousel::OnEndDrag(const PointerEvent& /*event*/) {
    isDragging = false;
    releaseDirection = velocity[Axis()] > 0 ? 1 : -1;
    releaseSpeed = glm::length(velocity);
}

// Only sets the target: SnapToPanel moves the content and updates selectedPanel on arrival. A
// number out of range is ignored.
void PanelCarousel::GoToPanel(int panelNumber) {
    if (panelNumber < 0 || panelNumber >= NumberOfPanels()) return;
    centeredPanel = panelNumber;
    isSelected = true;
    onPanelSelected.Raise(selectedPanel);
    // Silently, or the toggle's handler could call this method again.
    if (!toggles.empty()) toggles[panelNumber]->SetOnSilently(true);
    if (useHardSnapping) scrollView->inertia = false;
}

void PanelCarousel::GoToNeighbor(int step) {
    if (panels.empty()) return;
    const int count = NumberOfPanels();
    const int neighbor = GetNearestPanel() + step;
    // With 5 panels, -1 becomes 4 and 5 becomes 0 when scrolling is infinite; `count` is added
    // because % keeps a negative sign. Otherwise the carousel stops at its ends.
    GoToPanel(useInfiniteScrolling ? (neighbor + count) % count : std::clamp(neighbor, 0, count - 1));
}

// A selection lasts until the next drag begins, so the content is drawn to its target in each
// frame, except while a finger holds it with swipe gestures on. With no selection, a glide must
// first slow to the threshold, unless that is negative.
void PanelCarousel::SelectAndSnap() {
    if (isSelected) {
        const bool held = useSwipeGestures && (isDragging || isPressing);
        if (!held) SnapToPanel();
    } else if (!isDragging) {
        if (thresholdSpeedToSnap < 0 || glm::length(scrollView->velocity) <= thresholdSpeedToSnap)
            SelectPanel();
    }
}

void PanelCarousel::SelectPanel() {
    const int nearest = GetNearestPanel();
    const bool flicked = snapTarget != SnapTarget::Nearest && releaseSpeed > minimumSwipeSpeed;
    // With Next, a release to the right with the nearest panel at +80 gives 80 * 1 > 0, so the
    // carousel goes to the panel on its left. At -80 the nearest panel is still on its way in and
    // is taken itself.
    const float push = snapTarget == SnapTarget::Previous ? -releaseDirection : releaseDirection;
    // The nearest panel has been pushed past the centre, so its neighbour is the one coming in.
    if (flicked && GetDisplacementFromCenter(nearest)[Axis()] * push > 0) {
        GoToNeighbor(push > 0 ? -1 : 1);
    } else {
        GoToPanel(nearest);
    }
}

// At 60 frames a second and a speed of 10, each frame covers a sixth of what is left; the clamp
// keeps a long frame from overshooting.
void PanelCarousel::SnapToPanel() {
    const float fraction = Clamp01(FrameSeconds() * snapSpeed);
    MoveContentTowardsCenter(fraction);
    if (changeColor) changeColor->BlendTowards(centeredPanel, fraction);

    if (centeredPanel == selectedPanel) {
        onPanelCentering.Raise(centeredPanel, selectedPanel);
    } else if (glm::length(GetDisplacementFromCenter(centeredPanel)) <
               scrollView->ViewportSize().x * centeredShare) {
        // Raised before selectedPanel changes, so handlers get both the new panel and the one
        // before it. In a viewport 400 wide this happens once the panel is less than 40 from the
        // centre.
        onPanelCentered.Raise(centeredPanel, selectedPanel);
        selectedPanel = centeredPanel;
        updateWorldUIEvent.Raise(centeredPanel);
        updateGDPRAgeGateValueEvent.Raise(centeredPanel);
    }
}

// The extra panel size keeps a neighbour active before it comes into view: a viewport and panels
// of 400 give a reach of 600, so a panel at 500 stays active and one at 1000 is hidden.
void PanelCarousel::CullPanels() {
    const float reach = scrollView->ViewportSize()[Axis()] / 2 + size[Axis()];
    for (int panel = 0; panel < NumberOfPanels(); ++panel) {
        panels[panel]->SetActive(std::abs(GetDisplacementFromCenter(panel)[Axis()]) <= reach);
    }
}

// With three panels of 400 and both spacings at 0.25, the content is 1400 long and the cycle 1500.
// With panel 0 centred, panel 2 lies at 1000, beyond 700, and moves to -500, just before panel 0.
void PanelCarousel::WrapPanels() {
    const float length = scrollView->content->Size()[Axis()];
    const float contentSize = length + size[Axis()] * infiniteScrollingSpacing;
    for (int panel = 0; panel < NumberOfPanels(); ++panel) {
        const float displacement = GetDisplacementFromCenter(panel)[Axis()];
        if (std::abs(displacement) <= length / 2) continue;
        Vec3 position = panels[panel]->LocalPosition();
        position[Axis()] -= std::copysign(contentSize, displacement);
        panels[panel]->SetLocalPosition(position);
    }
}

void PanelCarousel::RaiseTransitionEffects() {
    if (!onTransitionEffects.HasHandlers()) return;
    for (int panel = 0; panel < NumberOfPanels(); ++panel) {
        const Vec2 displacement = GetDisplacementFromCenter(panel);
        onTransitionEffects.Raise(*panels[panel], movementType == MovementType::Free
                                                      ? glm::length(displacement)
                                                      : displacement[Axis()]);
    }
}

void PanelCarousel::AllowScrolling(bool horizontal, bool vertical) {
    scrollView->horizontal = horizontal;
    scrollView->vertical = vertical;
}

// A tie goes to the lower index, and 0 comes back when there are no panels.
int PanelCarousel::GetNearestPanel() const {
    int nearest = 0;
    for (int panel = 1; panel < NumberOfPanels(); ++panel) {
        if (glm::length(GetDisplacementFromCenter(panel)) < glm::length(GetDisplacementFromCenter(nearest)))
            nearest = panel;
    }
    return nearest;
}

// Adding the content's position brings the panel's into the viewport's space, where positive means
// right or up. The index must exist, or at() throws.
Vec2 PanelCarousel::GetDisplacementFromCenter(int panel) const {
    return Vec2(panels.at(panel)->LocalPosition()) + ContentPosition() -
           UiRect::Of(scrollView->Viewport()).Center();
}

Vec2 PanelCarousel::ContentPosition() const {
    return Vec2(scrollView->content->Owner().LocalPosition());
}

void PanelCarousel::MoveContentTowardsCenter(float fraction) {
    Object& content = scrollView->content->Owner();
    content.SetLocalPosition(content.LocalPosition() -
                             Vec3(GetDisplacementFromCenter(centeredPanel) * fraction, 0));
}

}  // namespace framework
