/*
 * Keeps one selected control and turns keys and gamepad input into moves, clicks and submits on
 * it. Each update first reads the arrow, then stops if the keyboard is captured, then tries button
 * shortcuts, and only then works the selected control. Moves choose among the controls that the
 * latest focus trap allows, by distance on the screen for arrows and by the tree for Tab. The
 * selection, the traps, the capture and the repeat timer are shared by the whole program.
 */
#include "engine/ui/Focus.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"

namespace torvane {
namespace {

constexpr float RepeatDelay = 0.4f, RepeatPeriod = 0.1f;
constexpr float StickThreshold = 0.6f;
/// How much further a control seems for being out of line with the arrow.
constexpr float SidewaysCost = 4;

Handle<Control> selected;
std::vector<Handle<FocusTrap>> traps;
bool shown = false;
std::optional<std::uint64_t> capturedInFrame;
Vec2 heldArrow;
float untilRepeat = 0;

Control* SelectedControl() {
    // A control on an inactive object counts as no selection, even before the next update clears
    // the handle.
    return selected && selected->Object().IsActive() ? selected.Get() : nullptr;
}

/// The running controls that no trap shuts out.
std::vector<Control*> Reachable() {
    std::vector<Control*> controls;
    for (const TouchArea* area : TouchArea::All()) {
        Control* control = area ? area->Object().Get<Control>() : nullptr;
        // Only the newest trap counts; the older ones wait beneath it.
        if (control && control->IsRunning() && (traps.empty() || control->Object().IsWithin(traps.back()->Object())))
            controls.push_back(control);
    }
    return controls;
}

Rect ScreenRect(const Control& control) {
    const TouchArea* area = control.Object().Get<TouchArea>();
    const Rect local = area ? area->LocalRect() : Rect();
    const Vec2 low = Pointer::ScreenPoint(control.Object(), local.Min);
    return {low, Pointer::ScreenPoint(control.Object(), local.Max()) - low};
}

Control* Neighbour(const Control& from, Vec2 arrow) {
    const Rect origin = ScreenRect(from);
    // For an arrow to the right, `along` is (1, 0) and `across` is (0, 1), so the dot products
    // below pick one axis each.
    const Vec2 along = glm::abs(arrow), across = 1.0f - along;
    Control* nearest = nullptr;
    float leastCost = INFINITY;
    for (Control* control : Reachable()) {
        const Rect rect = ScreenRect(*control);
        const Vec2 offset = rect.Center() - origin.Center();
        // The space between the facing edges on each axis, negative where the two overlap.
        const Vec2 gap = glm::abs(offset) - (rect.Size + origin.Size) / 2.0f;
        // The second test also drops `from` itself, whose offset is zero. The third allows
        // neighbours to overlap by up to 2 along the arrow.
        if (!control->Focusable || Dot(offset, arrow) <= 0 || Dot(gap, along) < -2) continue;

        // With controls 40 wide and high, one 100 away along the arrow but 30 out of line costs
        // 100 + 120 + 7.8, so one in line at 200, costing 200 + 12, wins.
        const float cost = Dot(gap, along) + SidewaysCost * std::max(0.0f, Dot(gap, across)) + 0.05f * Length(offset);
        if (cost < leastCost) std::tie(nearest, leastCost) = std::pair(control, cost);
    }
    return nearest;
}

Control* NextInOrder(Control& from, bool backward) {
    const std::vector<Control*> reachable = Reachable();
    std::vector<Control*> order = from.Object().Root().GetAllInChildren<Control>();
    std::erase_if(order, [&](Control* control) {
        // `from` stays even if it cannot be focused, so that its place can be found.
        return control != &from && !(control->Focusable && std::ranges::count(reachable, control));
    });
    const std::size_t place = std::ranges::find(order, &from) - order.begin();
    // Going back adds size - 1 before wrapping: from place 0 of 4 that gives 3. A control alone in
    // the order gets itself, which `MoveTo` ignores.
    return order[(place + (backward ? order.size() - 1 : 1)) % order.size()];
}

Vec2 HeldArrow() {
    const Vec2 stick(Input::Axis(PadAxis::LeftX), Input::Axis(PadAxis::LeftY));
    // Only one direction comes out at a time; up and down win over left and right on a diagonal.
    if (Input::Held(Key::Up) || Input::Held(Key::PadUp) || stick.y > StickThreshold) return {0, 1};
    if (Input::Held(Key::Down) || Input::Held(Key::PadDown) || stick.y < -StickThreshold) return {0, -1};
    if (Input::Held(Key::Left) || Input::Held(Key::PadLeft) || stick.x < -StickThreshold) return {-1, 0};
    if (Input::Held(Key::Right) || Input::Held(Key::PadRight) || stick.x > StickThreshold) return {1, 0};
    return {};
}

/// An arrow as it goes down and as it repeats. One that was already down when the focus came never repeats.
Vec2 ArrowStroke() {
    const Vec2 arrow = HeldArrow();
    // Letting go is a change too, and returns the zero arrow, which moves nothing.
    const bool fresh = std::exchange(heldArrow, arrow) != arrow;
    untilRepeat -= Time::RealDelta();
    if (!fresh && untilRepeat > 0) return {};
    // With no selection the timer becomes infinite, so an arrow held since then stays silent until
    // it changes. Otherwise the first repeat comes after 0.4 s and later ones every 0.1 s.
    untilRepeat = !SelectedControl() ? INFINITY : fresh ? RepeatDelay : RepeatPeriod;
    return arrow;
}

void MoveTo(Control* control) {
    shown = true;
    // Null still shows the mark, so an arrow that the control used, or that leads nowhere, reveals
    // where the focus is.
    if (!control || control == selected) return;
    control->PlayHover();
    Focus::Select(&control->Object());
}

bool PressShortcut() {
    if (Input::AnyPressed() == Key::None) return false;
    for (Control* control : Reachable()) {
        auto* button = dynamic_cast<Button*>(control);
        if (button && std::ranges::any_of(button->Shortcuts, [](Key key) { return Input::Pressed(key); })) {
            button->OnClick();
            return true;
        }
    }
    return false;
}

} // namespace

SceneObject* Focus::Selected() {
    return SelectedControl() ? &selected->Object() : nullptr;
}

void Focus::Select(SceneObject* object) {
    Control* control = object ? object->Get<Control>() : nullptr;
    // The selection changes before the event is raised, so its listeners already see the new one.
    // Selecting the same control again raises nothing.
    if (std::exchange(selected, control) != control && control) control->Focused.Raise();
}

bool Focus::IsShown() {
    return shown;
}

void Focus::SetShown(bool value) {
    shown = value;
}

bool Focus::IsCaptured() {
    // A capture in frame 10 covers frames 10 and 11. As the update comes at the start of a frame,
    // it still sees a capture made during the one before.
    return capturedInFrame && Time::FrameCount() - *capturedInFrame <= 1;
}

void Focus::Capture() {
    capturedInFrame = Time::FrameCount();
}

bool Focus::IsTrapped() {
    return !traps.empty();
}

bool Focus::BackPressed() {
    return !IsCaptured() && (Input::Pressed(Key::Escape) || (Selected() && Input::Pressed(Key::PadEast)));
}

void Focus::Update() {
    // Drops a hidden control for good, so showing it again does not bring the focus back.
    selected = SelectedControl();
    // Read before the capture is tested, so that an arrow pressed during a capture is not taken as
    // new once it ends.
    const Vec2 arrow = ArrowStroke();
    if (IsCaptured()) return;
    capturedInFrame.reset();
    // Shortcuts need no selection. One that fires ends the update, so the same Return does not
    // also submit the selected control.
    if (PressShortcut() || !selected) return;

    Control& control = *selected;
    if (arrow != Vec2()) {
        MoveTo(control.IsRunning() && control.OnArrow(arrow) ? nullptr : Neighbour(control, arrow));
    } else if (Input::Pressed(Key::Tab)) {
        MoveTo(NextInOrder(control, Input::Held(Key::LeftShift) || Input::Held(Key::RightShift)));
    } else if (Input::Pressed(Key::Return) || Input::Pressed(Key::Space) || Input::Pressed(Key::PadSouth)) {
        shown = true;
        if (control.IsRunning()) control.OnSubmit();
    }
}

void FocusTrap::OnEnable() {
    traps.emplace_back(this);
    // Must be read before `First` is selected, or the way back would be lost.
    before = Focus::Selected();
    Focus::Select(First);
}

void FocusTrap::OnDisable() {
    // Removes this trap wherever it stands, as traps need not end in the order they began.
    std::erase(traps, this);
    Focus::Select(before);
}

} // namespace torvane
