/*
 * Keeps one panel of a screen active, with its tab marked and the card fitted to it. `ShowOnly`
 * sets the panel at once; `FadeTo` only notes the next one, and `Swap` changes over when the fade
 * reaches its middle, or immediately if there is no fade.
 */
#include "menus/settings/PanelSwitch.h"

#include "engine/platform/Settings.h"
#include "menus/framework/MenuCrossFade.h"

namespace torvane {

SceneObject* PanelSwitch::Find(std::string_view name) const {
    for (const auto& panel : Panels)
        if (panel && panel->Name == name) return panel;
    return nullptr;
}

// If neither the name nor a fallback is found, all the panels stay hidden and `ActivePanel` is
// empty. The choice is not stored here, only in `Swap`.
void PanelSwitch::ShowOnly(std::string_view name, std::initializer_list<std::string_view> fallbacks) {
    for (const auto& panel : Panels)
        if (panel) panel->SetActive(false);
    ActivePanel = Find(name);
    for (const auto* fallback = fallbacks.begin(); !ActivePanel && fallback != fallbacks.end(); ++fallback)
        ActivePanel = Find(*fallback);
    if (ActivePanel) ActivePanel->SetActive(true);
    MarkTabs();
}

void PanelSwitch::MarkTabs() const {
    for (std::size_t i = 0; i < Marks.size() && i < Panels.size(); ++i)
        if (Marks[i]) Marks[i]->SetActive(Panels[i] == ActivePanel);
    // With heights 300 and 420, the second panel sets the card to 420; a third, having no height,
    // leaves the card as it was.
    for (std::size_t i = 0; i < Heights.size() && i < Panels.size(); ++i) {
        if (Panels[i] != ActivePanel) continue;
        for (const auto& widget : Frame)
            if (widget) widget->Size.y = Heights[i];
    }
}

void PanelSwitch::FadeTo(std::string_view name) {
    nextPanel = Find(name);
    if (!nextPanel) return;
    if (CrossFade) CrossFade->CrossFade();
    else Swap();
}

void PanelSwitch::Swap() {
    // The middle of a fade may come with no panel waiting. `nextPanel` is emptied below, so a
    // second call changes nothing.
    if (!nextPanel) return;
    if (ActivePanel) ActivePanel->SetActive(false);
    ActivePanel = std::exchange(nextPanel, nullptr);
    ActivePanel->SetActive(true);
    MarkTabs();
    Settings::SetString("LastSettings", ActivePanel->Name);
}

} // namespace torvane
