#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

class ChallengerResultManager;
class Label;
class MenuWeatherManager;
class Panel;
class PlayBox;
class UILabelWriter;

/// The briefing that the menu scene shows for the selected catalogue entry, before its scene is loaded.
class StartPanelManager : public Behaviour {
public:
    static inline Handle<StartPanelManager> instance;

    Handle<Label> FullTitleAndNumber;
    Handle<Label> TitleAndNumber; ///< Optional.
    Handle<UILabelWriter> briefingText, ChallengeTitle;
    Handle<SceneObject> challengerInfoBox; ///< The record and the medals, for the entries that have them.
    Handle<ChallengerResultManager> challengerResultManager;
    Handle<MenuWeatherManager> menuWeatherManager;
    Handle<SceneObject> BtnContinue;
    /// Back beside Continue, and Back alone across the row: one of the two shows. Optional.
    Handle<SceneObject> BtnBeside, BtnBackAlone;
    Handle<Panel> buttons;
    float buttonAnimationTime = 0.5f;

    void OnCreate() override { instance = this; }
    void init(bool animated);
    /// Whether the entry is the flight along the plan, and a flight along the active plan was interrupted.
    static bool CanContinue(const PlayBox& entry);

private:
    void ShowRecord(bool animated) const;
    Routine ShowButton() const;
};

} // namespace torvane
