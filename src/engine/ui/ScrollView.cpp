/*
 * Scrolls by moving the content object while the clip stays put. SetOffset clamps the offset,
 * places the content and fits the bar; dragging, coasting and revealing all go through it. Drag
 * also leaves a speed, which OnFrame spends once the drags stop.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace torvane {
namespace {

constexpr float Friction = 5; ///< Per second.
constexpr float RevealMargin = 8;

Rect WindowOf(const SceneObject& view) {
    return view.Get<Panel>()->Clip.value_or(Rect());
}

/// The heights of a widget's bottom and top in the space of `frame`.
Vec2 Span(const Widget& widget, const SceneObject& frame) {
    const auto height = [&](Vec2 point) {
        return frame.InverseTransformPoint(widget.Object().TransformPoint({point, 0})).y;
    };
    return {height(widget.LocalRect().Min), height(widget.LocalRect().Max())};
}

} // namespace

float ScrollView::Range() const {
    float bottom = 0;
    for (const Widget* widget : Content->GetAllInChildren<Widget>()) {
        const auto* label = dynamic_cast<const Label*>(widget);
        // Text longer than its label spills below by the pivot's share of the excess: 60 printed
        // in a height of 20 with a pivot of 0.5 hangs 20 lower.
        const float overhang = label ? std::max(0.0f, label->PrintedSize().y - label->Size.y) * label->Pivot.y : 0;
        bottom = std::min(bottom, Span(*widget, *Content).x - overhang);
    }
    return std::max(0.0f, -bottom - WindowOf(Object()).Size.y);
}

void ScrollView::SetOffset(float value) {
    const Rect window = WindowOf(Object());
    const float range = Range();
    offset = Clamp(value, 0, range);
    Content->SetLocalPosition({Content->LocalPosition().x, window.Max().y + offset, 0});

    if (!Bar) return;
    // With a clip of 300 and a range of 200 the share is 0.6: the bar is 180 high and moves down
    // by up to 120, so it ends flush with the clip.
    const float share = window.Size.y / (window.Size.y + range);
    Bar->SetEnabled(range > 0);
    Bar->Size.y = window.Size.y * share;
    Bar->Object().SetLocalPosition({Bar->Object().LocalPosition().x, window.Max().y - offset * share, 0});
}

void ScrollView::Reveal(const SceneObject& object) {
    const Widget* widget = object.GetInChildren<Widget>();
    if (!widget) return;
    const Vec2 span = Span(*widget, *Content);
    // The lower bound brings the bottom into view, the upper one the top; an offset already
    // between them stays.
    SetOffset(Clamp(offset, -span.x - WindowOf(Object()).Size.y + RevealMargin, -span.y - RevealMargin));
}

void ScrollView::Drag(float distance) {
    SetOffset(offset + distance);
    if (Time::RealDelta() > 0) speed = Lerp(speed, distance / Time::RealDelta(), 0.5f);
    draggedInFrame = Time::FrameCount();
}

void ScrollView::OnFrame(float /*dt*/) {
    SceneObject* focus = Focus::Selected();
    // The exchange comes first, so each selection is handled once and the player may then scroll
    // away from it.
    if (std::exchange(revealed, focus) != focus && focus && Focus::IsShown() && focus->IsWithin(*Content))
        Reveal(*focus);
    // Drag has already moved the content in this frame, and coasting on top would move it twice.
    if (draggedInFrame == Time::FrameCount()) return;

    speed = Lerp(speed, 0, Friction * Time::RealDelta());
    if (std::abs(speed) < 1) speed = 0;
    SetOffset(offset + speed * Time::RealDelta());
}

} // namespace torvane
