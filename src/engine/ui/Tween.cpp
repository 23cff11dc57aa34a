/*
 * Moves a progress between 0 and 1 by real time and passes it, eased, to a function that sets a
 * colour, place or scale. OnFrame waits out the delay, advances, shows the result and then
 * repeats, turns round or stops. Playing keeps the progress and the time already waited;
 * ResetToBeginning clears both.
 */
#include "engine/ui/Tween.h"

#include "engine/scene/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace torvane {

Tween& Tween::Alpha(SceneObject& object, float from, float to, float seconds) {
    return object.Add<Tween>(seconds, [=, &object](float weight) {
        // Looked up at each step, so an object without a panel must have a widget.
        auto* panel = object.Get<Panel>();
        (panel ? panel->Alpha : object.Get<Widget>()->Tint.a) = Lerp(from, to, weight);
    });
}

Tween& Tween::Tint(SceneObject& object, Color from, Color to, float seconds) {
    return object.Add<Tween>(seconds,
                             [=, &object](float weight) { object.Get<Widget>()->Tint = Lerp(from, to, weight); });
}

Tween& Tween::Position(SceneObject& object, Vec2 from, Vec2 to, float seconds) {
    return object.Add<Tween>(seconds, [=, &object](float weight) {
        object.SetLocalPosition({Lerp(from, to, weight), 0});
    });
}

Tween& Tween::Scale(SceneObject& object, float from, float to, float seconds) {
    return object.Add<Tween>(seconds, [=, &object](float weight) {
        object.SetLocalScale({Vec2(Lerp(from, to, weight)), 1});
    });
}

void Tween::PlayForward() {
    direction = 1;
    // Tells OnCreate that play was already asked for, so that it does not disable the tween again.
    played = true;
    SetEnabled(true);
}

void Tween::PlayReverse() {
    PlayForward();
    direction = -1;
}

void Tween::ResetToBeginning() {
    progress = waited = 0;
    direction = 1;
    Show();
    SetEnabled(PlaysByItself);
}

void Tween::OnCreate() {
    Show();
    if (!PlaysByItself && !played) SetEnabled(false);
}

void Tween::OnFrame(float /*dt*/) {
    // The frame that follows a load is long, and would swallow an entrance.
    const float elapsed = std::min(Time::RealDelta(), Time::LongestFrame);
    waited += elapsed;
    if (waited < Delay) return;

    // Without a duration one frame covers the whole way; with 0.5 seconds, a frame of 0.02 adds
    // 0.04.
    progress += direction * (Seconds > 0 ? elapsed / Seconds : 1);
    const bool atEnd = direction > 0 ? progress >= 1 : progress <= 0;
    // A loop carries the excess over, 1.03 becoming 0.03, while the others stop at the end.
    progress = Repeating == Repeat::Loop ? torvane::Repeat(progress, 1) : Clamp01(progress);
    Show();

    if (atEnd && Repeating == Repeat::PingPong) direction = -direction;
    if (atEnd && Repeating == Repeat::Once) {
        // Disabled before the event, so a listener can play it again and have that last.
        SetEnabled(false);
        Finished.Raise();
    }
}

void Tween::Show() const {
    switch (Easing) {
    case Ease::Linear: return apply(progress);
    // Fast at first: halfway through the time it gives 0.875.
    case Ease::Out: return apply(1 - Cube(1 - progress));
    case Ease::InOut: return apply(SmoothStep(0, 1, progress));
    }
}

} // namespace torvane
