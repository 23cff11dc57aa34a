/*
 * Blends a widget's colour between two values over game time, starting afresh at each enabling.
 */
#include "menus/widgets/UIWidgetSimpleFadeIn.h"

#include "engine/core/Maths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

namespace torvane {

void UIWidgetSimpleFadeIn::OnCreate() {
    widget = Object().Get<Widget>();
}

void UIWidgetSimpleFadeIn::OnEnable() {
    // Set at once, so that the widget does not appear in its end colour before the first frame.
    if (widget) widget->Tint = from;
    start = Time::Now();
}

void UIWidgetSimpleFadeIn::OnFrame(float /*dt*/) {
    if (start <= 0 || !widget) return;
    const float t = Clamp01((Time::Now() - start) / TimeToFade);
    widget->Tint = Lerp(from, to, t);
    // Zero marks the fade as ended, and OnFrame then leaves the tint alone.
    if (t >= 1) start = 0;
}

} // namespace torvane
