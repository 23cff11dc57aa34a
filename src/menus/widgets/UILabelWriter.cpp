/*
 * Reveals a label's text by raising its count of visible characters with real time. setText stores
 * the whole text and starts the clock, and OnFrame works out the count afresh until it reaches the
 * text's length.
 */
#include "menus/widgets/UILabelWriter.h"

#include "engine/core/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace torvane {

void UILabelWriter::setText(std::string_view text, bool animate) {
    Label& label = *Object().Get<Label>();
    label.Text = text;
    if (!animate || text.empty()) return;
    label.VisibleCharacters = 0;
    animation = true;
    timeStart = Time::Real();
}

void UILabelWriter::OnEnable() {
    if (!LocalizationKey.empty()) setText(Localization::Get(LocalizationKey), true);
}

void UILabelWriter::OnFrame(float /*dt*/) {
    if (!animation) return;
    Label& label = *Object().Get<Label>();
    // Taken from the start time rather than added up, so slow frames lose nothing: 0.5 seconds at
    // 40 a second gives 20.
    const int typed = static_cast<int>((Time::Real() - timeStart) * charPerSecond);
    animation = typed < Text::Length(label.Text);
    // Once typing is done, -1 takes the limit off.
    label.VisibleCharacters = animation ? typed : -1;
}

} // namespace torvane
