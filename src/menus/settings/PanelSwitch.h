#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"

namespace torvane {

class MenuCrossFade;

/// The panels of a screen, of which one is shown, switched behind the screen's own fade. The one shown last is stored
/// under "LastSettings".
class PanelSwitch {
public:
    std::vector<Handle<SceneObject>> Panels;
    Handle<MenuCrossFade> CrossFade;
    /// For each panel, what marks its tab while it is shown. Optional.
    std::vector<Handle<SceneObject>> Marks;
    /// The card behind the panels, whose top stays and whose height becomes that of the panel shown: by index, from
    /// `Heights`. Optional, as are the heights of panels at the end.
    std::vector<Handle<Widget>> Frame;
    std::vector<float> Heights;
    Handle<SceneObject> ActivePanel, nextPanel;

    SceneObject* Find(std::string_view name) const;
    /// Hides them all and shows the one named, or else the first of `fallbacks` that there is.
    void ShowOnly(std::string_view name, std::initializer_list<std::string_view> fallbacks);
    /// Starts the fade towards a panel.
    void FadeTo(std::string_view name);
    /// The middle of the fade.
    void Swap();

private:
    /// Marks the tab of the panel shown and fits the card to it.
    void MarkTabs() const;
};

} // namespace torvane
