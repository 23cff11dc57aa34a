/*
 * Answers a click with `PlayClick`, then raises `Clicked` for its subscribers.
 */
#include "engine/ui/Button.h"

namespace torvane {

void Button::OnClick() {
    PlayClick();
    Clicked.Raise();
}

} // namespace torvane
