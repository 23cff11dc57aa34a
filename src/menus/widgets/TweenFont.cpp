/*
 * Picks the label's face from the tween's factor: 0.01 still gives FontStart, 0.02 gives FontEnd.
 */
#include "menus/widgets/TweenFont.h"

namespace torvane {

void TweenFont::setValue(float factor) {
    _value = factor;
    if (auto* label = Object().Get<Label>()) label->Face = factor > 0.01f ? FontEnd : FontStart;
}

} // namespace torvane
