/*
 * Moves the card by a progress between 0 and 1 that shifts towards the target state frame by
 * frame, so a slide reversed halfway turns back from where it is.
 */
#include "map/CardSlider.h"

#include "engine/scene/Time.h"

namespace torvane {

void CardSlider::OnCreate() {
    ShownPosition = Object().LocalPosition();
    SetHidden();
}

void CardSlider::SetHidden() {
    isHide = true;
    isMoving = false;
    progress = 1;
    Object().SetLocalPosition(ShownPosition + HiddenOffset);
}

void CardSlider::Show() {
    Start(false);
}

void CardSlider::Hide() {
    Start(true);
}

void CardSlider::Start(bool hide) {
    if (isHide == hide && !isMoving) {
        // Already there: report it all the same, as a finished slide would.
        Object().Send(hide ? "Hided" : "Showed");
        return;
    }
    isHide = hide;
    isMoving = true;
}

void CardSlider::OnFrame(float /*dt*/) {
    if (!isMoving) return;
    const float step = Time::RealDelta() / Seconds;
    progress = isHide ? std::min(1.0f, progress + step) : std::max(0.0f, progress - step);
    // Eases both ends: a progress of 0.25 gives 0.0625 * 2.5 = 0.156 of the offset.
    const float eased = progress * progress * (3 - 2 * progress);
    Object().SetLocalPosition(ShownPosition + HiddenOffset * eased);
    if (progress != (isHide ? 1.0f : 0.0f)) return;
    // Cleared before the message, so that a listener can start the next slide from it.
    isMoving = false;
    Object().Send(isHide ? "Hided" : "Showed");
}

} // namespace torvane
